#pragma once
// At start hands a character from its full-body IK to its ragdoll puppet:
// the puppet and its behaviour are switched on (the puppet Active), a frame
// later the behaviour lets go (Unpinned), and a frame after that the IK is
// switched off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class SwitchIKToPuppet : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  engine::Ref<engine::PuppetBehaviour> puppetBehaviour;
  engine::Ref<engine::BipedIK> ik;

  void onStart() override { startRoutine(doSwitch()); }

 private:
  engine::Routine doSwitch();
};

}  // namespace vandoly
