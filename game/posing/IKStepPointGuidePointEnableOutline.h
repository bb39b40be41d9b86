#pragma once
// Outlines the circles of one effector's guide points, added once when the
// step's content is generated.
#include "engine/ik/BipedEffector.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointGuidePointEnableOutline : public IKStepPointConfiguration {
 public:
  engine::BipedEffector effectorType = engine::BipedEffector::Body;

  void configure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
