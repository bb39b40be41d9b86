#pragma once
// The game slows down after this step even when no enemy died in it.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointForceSlowMoAfterBreakpoint : public IKStepPointConfiguration {
 public:
  void postconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
