#pragma once
// Gives one limb of the player's puppet another mass while the ragdoll step's
// content is live (a heavier hand swings the figure less). The authored mass
// is recorded the first time only, so a second live phase does not take the
// changed mass for the original; cleanup gives it back. A puppet without a
// muscle for the limb is left alone.
#include "game/posing/Limb.h"
#include "game/posing/RagdollStepPointConfiguration.h"

namespace vandoly {

class SetLimbMassRagdollStepPointConfiguration : public RagdollStepPointConfiguration {
 public:
  Limb limb = Limb::Root;
  float mass = 0.0f;
  float originalMass = 0.0f;  // run-time: the mass before the first change

  void postconfigure(RagdollStepPoint& stepPoint) override;
  void cleanup(RagdollStepPoint& stepPoint) override;
};

}  // namespace vandoly
