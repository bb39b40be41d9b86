#pragma once
// Shows a puppet behaviour's state, copied every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/PuppetBehaviour.h"

namespace vandoly {

class MonitorPuppetBehaviorState : public engine::Behaviour {
 public:
  engine::Ref<engine::PuppetBehaviour> puppetBehavior;
  engine::PuppetBehaviourState state = engine::PuppetBehaviourState::Puppet;

  void onUpdate() override {
    if (puppetBehavior) state = puppetBehavior->state();
  }
};

}  // namespace vandoly
