#pragma once
// How much a single touch must lower the guide point's remaining progress
// for the step's swipe detector to advance the step.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointSwipeDetectionConfiguration : public IKStepPointConfiguration {
 public:
  float minProgressChangeToAdvance = 0.1f;

  void postconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
