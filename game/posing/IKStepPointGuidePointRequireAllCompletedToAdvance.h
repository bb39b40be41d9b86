#pragma once
// Every guide point of the step must be completed by the finger: reaching one
// never autocompletes the others.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointGuidePointRequireAllCompletedToAdvance : public IKStepPointConfiguration {
 public:
  void preconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
