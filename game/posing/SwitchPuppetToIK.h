#pragma once
// At start hands a character from its ragdoll puppet back to its full-body
// IK: the IK is switched on at position weight 0, the puppet made Kinematic
// (its behaviour, when there is one, off), and from the next frame the IK's
// position weight tweens to 1 over 0.5 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class SwitchPuppetToIK : public engine::Behaviour {
 public:
  static constexpr float kFadeInSeconds = 0.5f;

  engine::Ref<engine::RagdollPuppet> puppet;
  engine::Ref<engine::PuppetBehaviour> puppetBehaviour;
  engine::Ref<engine::BipedIK> ik;

  void onStart() override { startRoutine(doSwitch()); }

 private:
  engine::Routine doSwitch();
};

}  // namespace vandoly
