#pragma once
// A marker configuration of ragdoll steps: it changes nothing.
#include "game/posing/RagdollStepPointConfiguration.h"

namespace vandoly {

class VicinityLineRagdollStepPointConfiguration : public RagdollStepPointConfiguration {};

}  // namespace vandoly
