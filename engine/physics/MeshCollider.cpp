/*
 * Keeps its own vertex and index arrays for a mesh shape, filled from a shared Mesh, from raw
 * arrays or, at creation, from the object's MeshFilter. Replacing them ends in shapeChanged so a
 * simulated collider is told.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

const TypeRegistration<MeshCollider, Collider> registration("MeshCollider", [](auto& t) {
  t.property("convex", &MeshCollider::convex, &MeshCollider::setConvex)
      .property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::setSharedMesh);
});

}  // namespace

void MeshCollider::onCreate() {
  // Geometry already set wins over the MeshFilter's.
  if (sharedMesh_ || !vertices_.empty()) return;
  if (const MeshFilter* filter = getComponent<MeshFilter>(); filter && filter->sharedMesh())
    setSharedMesh(filter->sharedMesh());
}

void MeshCollider::setConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  shapeChanged();
}

void MeshCollider::setSharedMesh(const Ref<Mesh>& mesh) {
  // The mesh data is copied and an equal mesh is not skipped, so setting the same one again picks
  // up its edits.
  sharedMesh_ = mesh;
  vertices_ = mesh ? mesh->vertices() : std::vector<Vec3>{};
  indices_ = mesh ? mesh->triangles() : std::vector<int>{};
  shapeChanged();
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
  sharedMesh_ = nullptr;
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shapeChanged();
}

detail::ShapeDesc MeshCollider::shapeDesc() const {
  detail::ShapeDesc d;
  d.kind = detail::ShapeDesc::Kind::Mesh;
  d.convex = convex_;
  // Pointers into this collider, not copies: they are good only while it lives.
  d.vertices = &vertices_;
  d.indices = &indices_;
  return d;
}

}  // namespace engine
