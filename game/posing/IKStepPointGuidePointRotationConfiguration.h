#pragma once
// Turns the selected guide points (all of them when `effectors` is empty) to
// a local rotation whenever the inputs are created.
#include <vector>

#include "engine/ik/BipedEffector.h"
#include "engine/math/Types.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointGuidePointRotationConfiguration : public IKStepPointConfiguration {
 public:
  std::vector<engine::BipedEffector> effectors;
  engine::Vec3 rotation{0.0f};  // local Euler degrees

  void postconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
