#pragma once
// Gives the selected guide points (all of them when `effectors` is empty) a
// boundary sphere when the step's content is generated.
#include <vector>

#include "engine/ik/BipedEffector.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointGuidePointBoundaryRadiusConfiguration : public IKStepPointConfiguration {
 public:
  std::vector<engine::BipedEffector> effectors;
  float boundaryRadius = 0.0f;

  void configure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
