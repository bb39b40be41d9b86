#pragma once
// Puts the puppet guide points of a ragdoll step on touch lines instead of
// touch planes: the finger then drags each limb along its path from the
// origin pose to the target pose, with `tolerance` of the sideways movement.
#include "game/posing/RagdollStepPointConfiguration.h"

namespace vandoly {

class TouchLineRagdollStepPointConfiguration : public RagdollStepPointConfiguration {
 public:
  float tolerance = 0.3f;

  void preconfigure(RagdollStepPoint& stepPoint) override;
};

}  // namespace vandoly
