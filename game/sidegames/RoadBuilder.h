#pragma once
// What the road builders share: the road's settings, the path points it
// covers (startIndex to endIndex; 0 runs to the last point) and the holder
// object named MeshHolderName beside the builder that carries the mesh.
// Sub-meshes: the top (createMeshTop), the underside (createMeshBottom),
// then the sides.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/sidegames/PathSceneTool.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class RoadBuilder : public PathSceneTool {
 public:
  engine::Ref<engine::SceneObject> fadeZoneTemplate;
  std::string MeshHolderName = "Road Mesh Holder";
  float roadWidth = 0.4f;
  float thickness = 0.15f;
  bool flattenSurface = false;
  bool curveSurface = false;
  engine::Ref<engine::Material> roadMaterial;
  engine::Ref<engine::Material> undersideMaterial;
  float textureTiling = 1.0f;
  bool createMeshTop = true;
  bool createMeshBottom = true;
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Mesh> mesh;
  int startIndex = 0;
  int endIndex = 0;

  int getEndIndexExclusive() const;
  // The holder among the descendants of this object's parent, two deep.
  engine::SceneObject* meshHolder() const;
  void AssignMeshComponents();
  void AssignMaterials();
  virtual void CreateRoadMesh() = 0;
  // The road the designer asks for: holder, materials, mesh.
  void build();

 protected:
  // The frame at path point j: across the road and up.
  void frameAt(const VertexPath& path, int j, engine::Vec3& right, engine::Vec3& up) const;
  // Vertices, texture coordinates, normals, then top, bottom and side lists as enabled.
  void fillMesh(std::vector<engine::Vec3> verts, std::vector<engine::Vec2> uvs, std::vector<engine::Vec3> normals,
                std::vector<int> top, std::vector<int> bottom, std::vector<int> side);

 private:
  std::unique_ptr<engine::Mesh> ownedMesh_;
};

}  // namespace vandoly
