#pragma once
// Leashes the control points of consecutive ragdoll guide points (in the
// step point's list order) to at most `distance` apart while the content is
// live, as the IK steps' leash does.
#include "game/posing/RagdollStepPointConfiguration.h"

namespace vandoly {

class LimitDistanceRagdollStepPointConfiguration : public RagdollStepPointConfiguration {
 public:
  float distance = 2.0f;

  void postconfigure(RagdollStepPoint& stepPoint) override;
  void cleanup(RagdollStepPoint& stepPoint) override;
};

}  // namespace vandoly
