/*
 * Prepares a scene object to hold the road's mesh, gives it materials and has the mesh built along
 * the path. build() fixes the order: the components come first, because the materials need the
 * renderer and the geometry needs the mesh. The list of materials and the list of sub-meshes are
 * made in separate methods from the same two flags and must stay in step.
 */
#include "game/sidegames/RoadBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "game/path/VertexPath.h"
#include "game/sidegames/BendwireHolder.h"

namespace vandoly {
namespace {

using engine::Vec2;
using engine::Vec3;
using C = RoadBuilder;

const engine::TypeRegistration<C, PathSceneTool> registration("RoadBuilder", [](auto& t) {
  t.field("fadeZoneTemplate", &C::fadeZoneTemplate)
      .field("MeshHolderName", &C::MeshHolderName)
      .field("roadWidth", &C::roadWidth)
      .field("thickness", &C::thickness)
      .field("flattenSurface", &C::flattenSurface)
      .field("curveSurface", &C::curveSurface)
      .field("roadMaterial", &C::roadMaterial)
      .field("undersideMaterial", &C::undersideMaterial)
      .field("textureTiling", &C::textureTiling)
      .field("createMeshTop", &C::createMeshTop)
      .field("createMeshBottom", &C::createMeshBottom)
      .field("startIndex", &C::startIndex)
      .field("endIndex", &C::endIndex)
      .operation("build", &C::build);
});

// A depth of 1 looks at direct children only and 2 includes their children. Each child is searched
// downwards before its next sibling, so a nested match can come before a later direct one.
engine::SceneObject* findNamed(const engine::SceneObject& parent, const std::string& name, int depth) {
  for (const auto& child : parent.children()) {
    if (child->name() == name) return child.get();
    if (depth > 1)
      if (engine::SceneObject* found = findNamed(*child, name, depth - 1)) return found;
  }
  return nullptr;
}

}  // namespace

// endIndex names the last point included, and any value below 1 means the end of the path. With 10
// points, 4 gives 5, while 0 and 20 both give 10.
int C::getEndIndexExclusive() const {
  const int count = path().NumPoints();
  return endIndex < 1 ? count : std::min(endIndex + 1, count);
}

engine::SceneObject* C::meshHolder() const {
  engine::Transform* parent = transform().parent();
  return parent ? findNamed(parent->object(), MeshHolderName, 2) : nullptr;
}

void C::AssignMeshComponents() {
  engine::Log::info("AssignMeshComponents");
  engine::SceneObject* holder = meshHolder();
  if (!holder) {
    auto created = std::make_unique<engine::SceneObject>(MeshHolderName);
    engine::SceneObject* parent = transform().parent() ? &transform().parent()->object() : &object();
    holder = parent->adopt(std::move(created));
    holder->addComponent<BendwireHolder>()->bendwire = bendwire;
  }
  // The identity transform makes the vertices read directly in the space of the holder's parent,
  // even if someone has moved the holder.
  holder->transform().setLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  holder->transform().setLocalPosition(Vec3(0.0f));
  holder->transform().setLocalScale(Vec3(1.0f));
  meshFilter = holder->getComponent<engine::MeshFilter>();
  if (!meshFilter) meshFilter = holder->addComponent<engine::MeshFilter>();
  meshRenderer = holder->getComponent<engine::MeshRenderer>();
  if (!meshRenderer) meshRenderer = holder->addComponent<engine::MeshRenderer>();
  // A mesh made here is kept, so the next build refills it instead of making another.
  if (!mesh) {
    ownedMesh_ = std::make_unique<engine::Mesh>(MeshHolderName);
    mesh = ownedMesh_.get();
  }
  meshFilter->setSharedMesh(mesh);
}

void C::AssignMaterials() {
  if (!roadMaterial || !undersideMaterial || !meshRenderer) return;
  std::vector<engine::Ref<engine::Material>> materials;
  if (createMeshTop) materials.push_back(roadMaterial);
  // The order top, bottom, side matches the sub-meshes in fillMesh(). With the top alone, both
  // lists have two entries: top and side.
  if (createMeshBottom) materials.push_back(undersideMaterial);
  materials.push_back(undersideMaterial);
  meshRenderer->setSharedMaterials(std::move(materials));
  if (startIndex != 0 || endIndex != 0) {
    const VertexPath& p = path();
    // The exclusive end minus one is the last point included. A stretch of length 100 with a
    // tiling of 2 repeats the texture 4 times.
    const float length = p.getDistanceAtIndex(getEndIndexExclusive() - 1) - p.getDistanceAtIndex(startIndex);
    roadMaterial->setMainTextureScale(Vec2(1.0f, length * textureTiling / 50.0f));
  }
  const float half = thickness * 0.5f;
  // Only the fractional part is used as the offset: thickness 5 gives half 2.5, offset 0.5 and
  // scale 2.5.
  undersideMaterial->setMainTextureOffset(Vec2(half - std::floor(half), 0.0f));
  undersideMaterial->setMainTextureScale(Vec2(half, 0.0f));
}

// The flattened form keeps the path's one up direction at every point, so the road does not bank.
// The other takes up from the tangent and normal at the point, and the surface turns with the
// path.
void C::frameAt(const VertexPath& p, int j, Vec3& right, Vec3& up) const {
  if (p.space() == PathSpace::xyz && flattenSurface) {
    up = p.up();
    right = engine::math::cross(up, p.GetTangent(j));
  } else {
    up = engine::math::cross(p.GetTangent(j), p.GetNormal(j));
    right = p.GetNormal(j);
  }
}

void C::fillMesh(std::vector<Vec3> verts, std::vector<Vec2> uvs, std::vector<Vec3> normals, std::vector<int> top,
                 std::vector<int> bottom, std::vector<int> side) {
  mesh->setVertices(std::move(verts));
  mesh->setUv(std::move(uvs));
  mesh->setNormals(std::move(normals));
  std::vector<std::vector<int>> subMeshes;
  if (createMeshTop) subMeshes.push_back(std::move(top));
  if (createMeshBottom) subMeshes.push_back(std::move(bottom));
  // The sides have no flag and go in last, just as their material does in AssignMaterials().
  subMeshes.push_back(std::move(side));
  mesh->setSubMeshes(std::move(subMeshes));
  mesh->recalculateBounds();
}

void C::build() {
  if (!bendwire) {
    engine::Log::error("Road " + object().name() + " has no path");
    return;
  }
  AssignMeshComponents();
  AssignMaterials();
  CreateRoadMesh();
}

}  // namespace vandoly
