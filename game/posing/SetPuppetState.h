#pragma once
// At start the puppet takes `state`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/RagdollPuppet.h"

namespace vandoly {

class SetPuppetState : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  engine::PuppetState state = engine::PuppetState::Alive;

  void onStart() override {
    if (puppet) puppet->setState(state);
  }
};

}  // namespace vandoly
