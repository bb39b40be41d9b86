#pragma once
// Extrudes a road along the path with the cross-section of
// `surfaceDefinition` at every covered path point. The side sub-mesh stays
// empty. A closed path's last point joins back to the first. The mesh is
// built by explicit calls (a path update does nothing).
#include "game/sidegames/RoadBuilder.h"

namespace vandoly {

class RoadSurfaceDefinition;

class CurvedRoadMeshCreator : public RoadBuilder {
 public:
  engine::Ref<RoadSurfaceDefinition> surfaceDefinition;

  // No profile points, or no path point to cover: an empty mesh, with a warning.
  void CreateRoadMesh() override;
};

}  // namespace vandoly
