#pragma once
// Watches a puppet behaviour and, once it has regained its balance (state
// Puppet), calls its listeners and goes. The enemy resurrection adds one to
// hand the enemy back to its next sequence when it stands again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventWhenRegainedPuppetState : public engine::Behaviour {
 public:
  engine::Ref<engine::PuppetBehaviour> puppetBehavior;
  engine::PuppetBehaviourState state = engine::PuppetBehaviourState::Puppet;  // last seen
  engine::ListenerList<> listeners;
  bool triggered = false;

  void onUpdate() override;
};

}  // namespace vandoly
