#pragma once
// Calls its listeners when a puppet behaviour enters desiredState (also when
// it is already there on the first frame), and with triggerOnlyOnce then
// switches itself off.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventOnPuppetState : public engine::Behaviour {
 public:
  engine::ListenerList<> listeners;
  engine::Ref<engine::PuppetBehaviour> puppet;
  engine::PuppetBehaviourState desiredState = engine::PuppetBehaviourState::Puppet;
  std::optional<engine::PuppetBehaviourState> lastState;  // run-time: none before the first frame
  bool triggerOnlyOnce = true;

  void onUpdate() override;
};

}  // namespace vandoly
