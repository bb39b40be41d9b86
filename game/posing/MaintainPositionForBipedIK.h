#pragma once
// Names guide points and the axis along which a biped keeps its place, for
// the level editor; no behaviour of its own.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/CrossLineProgressProvider.h"

namespace vandoly {

class GuidePoint;

class MaintainPositionForBipedIK : public engine::Behaviour {
 public:
  std::vector<engine::Ref<GuidePoint>> guidePoints;
  CrossLineProgressProvider::Axis axis = CrossLineProgressProvider::Axis::X;
};

}  // namespace vandoly
