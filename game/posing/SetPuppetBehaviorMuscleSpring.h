#pragma once
// On activation the puppet's muscle spring tweens from its current value to
// muscleSpring over `duration` seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/RagdollPuppet.h"

namespace vandoly {

class SetPuppetBehaviorMuscleSpring : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  float muscleSpring = 0.0f;
  float duration = 0.5f;  // seconds

  void onActivate() override;
};

}  // namespace vandoly
