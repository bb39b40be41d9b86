#pragma once
// On activation the puppet behaviour takes `state` through its state setter.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/PuppetBehaviour.h"

namespace vandoly {

class SetPuppetBehaviourState : public engine::Behaviour {
 public:
  engine::PuppetBehaviourState state = engine::PuppetBehaviourState::Puppet;
  engine::Ref<engine::PuppetBehaviour> puppetBehaviour;

  void onActivate() override {
    if (puppetBehaviour) puppetBehaviour->setState(state);
  }
};

}  // namespace vandoly
