#pragma once
// A flat road along the path: a strip roadWidth to either side of it and
// `thickness` deep, eight vertices a path point, an end cap at the last
// point, and side walls. Rebuilt on every path update when it has a path.
#include "game/sidegames/RoadBuilder.h"

namespace vandoly {

class RoadMeshCreator : public RoadBuilder {
 public:
  void PathUpdated() override;
  void CreateRoadMesh() override;
};

}  // namespace vandoly
