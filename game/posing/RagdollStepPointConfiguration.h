#pragma once
// The base of the components that tune a RagdollStepPoint from its own
// object. Each hook does nothing unless overridden; the step point calls
// preconfigure and postconfigure on all of them and cleanup at every reset
// (see RagdollStepPoint.h).
#include "game/posing/RagdollStepPoint.h"
#include "game/timeline/StepPointConfiguration.h"

namespace vandoly {

class RagdollStepPointConfiguration : public StepPointConfiguration<RagdollStepPoint> {};

}  // namespace vandoly
