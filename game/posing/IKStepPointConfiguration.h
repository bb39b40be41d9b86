#pragma once
// The base of the components that tune an IKStepPoint from its own object.
// Each hook does nothing unless overridden; the step point calls them at
// fixed moments of its life (see IKStepPoint.h).
#include "game/posing/IKStepPoint.h"
#include "game/timeline/StepPointConfiguration.h"

namespace vandoly {

class IKStepPointConfiguration : public StepPointConfiguration<IKStepPoint> {};

}  // namespace vandoly
