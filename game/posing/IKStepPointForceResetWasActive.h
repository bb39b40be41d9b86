#pragma once
// The step can always be played again after a reset, with or without
// enemies or an obstacle.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointForceResetWasActive : public IKStepPointConfiguration {
 public:
  void preconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
