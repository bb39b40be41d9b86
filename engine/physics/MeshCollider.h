#pragma once
// A triangle mesh in the object's space: the triangles of every sub-mesh of
// `sharedMesh` (content field "sharedMesh"; taken from the object's
// MeshFilter when the collider starts without one), or a vertex and index
// list given by code. The collider copies the mesh when it is set: after
// editing a mesh, set it again.
//
// Static colliders use the triangles as they are; a mesh on a body, or with
// `convex` (false) set, collides as the convex hull of its vertices (the
// simulation cannot move hollow shapes). Triangles with an index outside the
// vertex list, or of no area, are skipped; a mesh with no whole triangle
// collides with nothing.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  bool convex() const { return convex_; }
  void setConvex(bool convex);

  Ref<Mesh> sharedMesh() const { return sharedMesh_; }
  void setSharedMesh(const Ref<Mesh>& mesh);
  // Three indices per triangle into `vertices`; clears sharedMesh.
  void setMesh(std::vector<Vec3> vertices, std::vector<int> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

  detail::ShapeDesc shapeDesc() const override;

  void onCreate() override;

 private:
  bool convex_ = false;
  Ref<Mesh> sharedMesh_;
  std::vector<Vec3> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
