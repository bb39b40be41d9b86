#pragma once
// Frames the limbs a ragdoll step lets the player drag: once the step point
// has built its guide points, the framing preset on this object targets the
// player's bone of each guide point's limb, in guide-point order, and is
// applied to the camera. Without a preset on its object it does nothing.
#include "game/posing/RagdollStepPointConfiguration.h"

namespace vandoly {

class CameraWithLimbsRagdollStepPointConfiguration : public RagdollStepPointConfiguration {
 public:
  void postconfigure(RagdollStepPoint& stepPoint) override;
};

}  // namespace vandoly
