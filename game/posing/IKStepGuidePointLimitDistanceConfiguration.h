#pragma once
// Leashes the control points of consecutive guide points (in the step
// point's list order) to at most `distance` apart while the inputs exist: one
// LimitDistanceBetweenObjects per pair on the step point's object, all of them
// removed again at every reset.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepGuidePointLimitDistanceConfiguration : public IKStepPointConfiguration {
 public:
  float distance = 2.0f;

  void postconfigure(IKStepPoint& stepPoint) override;
  void cleanup(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
