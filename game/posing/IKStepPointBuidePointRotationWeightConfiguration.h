#pragma once
// Gives the guide points of one effector a rotation weight and offset when
// the step's content is generated.
#include "engine/ik/BipedEffector.h"
#include "engine/math/Types.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointBuidePointRotationWeightConfiguration : public IKStepPointConfiguration {
 public:
  engine::BipedEffector effector = engine::BipedEffector::Body;
  float rotationWeight = 1.0f;
  engine::Vec3 rotationOffset{0.0f};  // Euler degrees

  void configure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
