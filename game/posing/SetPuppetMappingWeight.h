#pragma once
// On activation the puppet's mapping weight goes to mappingWeight, at once
// (duration 0) or over `duration` seconds. Handed fully back to the
// animation (weight 0), an Active puppet is calmed: one frame Kinematic,
// then Active again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetPuppetMappingWeight : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  float mappingWeight = 0.0f;
  float duration = 0.5f;  // seconds; 0 = at once

  void onActivate() override;
  // Stores `weight` and sets it at once.
  void setMappingWeight(float weight);

 private:
  void finish();
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
