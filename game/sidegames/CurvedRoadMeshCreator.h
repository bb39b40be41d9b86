#pragma once
// Extrudes a road along the path: the cross-section of `surfaceDefinition`
// at every path point from startIndex to endIndex (0: to the last point),
// into a mesh on the holder object named MeshHolderName beside this one.
// Sub-meshes: the top (createMeshTop), the underside (createMeshBottom) and
// the sides, left empty. A closed path's last point joins back to the first.
// The mesh is built by explicit calls (TriggerManualUpdate does nothing).
#include <memory>
#include <string>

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

class RoadSurfaceDefinition;

class CurvedRoadMeshCreator : public PathSceneTool {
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
  engine::Ref<RoadSurfaceDefinition> surfaceDefinition;

  int getEndIndexExclusive() const;
  // The holder among the descendants of this object's parent, two deep.
  engine::SceneObject* meshHolder() const;
  void AssignMeshComponents();
  void AssignMaterials();
  void CreateRoadMesh();
  // The road the designer asks for: holder, materials, mesh.
  void build();

 private:
  std::unique_ptr<engine::Mesh> ownedMesh_;
};

}  // namespace vandoly
