#pragma once
// On activation the puppet's muscle weight goes to muscleWeight, at once
// (duration 0) or over `duration` seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/RagdollPuppet.h"

namespace vandoly {

class SetPuppetMuscleWeight : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  float muscleWeight = 0.0f;
  float duration = 0.5f;  // seconds; 0 = at once

  void onActivate() override;
  // Stores `weight` and sets it at once.
  void setMuscleWeight(float weight);
};

}  // namespace vandoly
