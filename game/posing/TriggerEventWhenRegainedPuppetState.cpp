/*
 * Polls a puppet's state and removes itself after the first update that reads Puppet. No earlier
 * fall is required: a puppet already in that state fires on the first update.
 */
#include "game/posing/TriggerEventWhenRegainedPuppetState.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TriggerEventWhenRegainedPuppetState, engine::Behaviour> registration(
    "TriggerEventWhenRegainedPuppetState", [](auto& t) {
      t.field("puppetBehavior", &TriggerEventWhenRegainedPuppetState::puppetBehavior)
          .field("listeners", &TriggerEventWhenRegainedPuppetState::listeners);
    });

}  // namespace

void TriggerEventWhenRegainedPuppetState::onUpdate() {
  if (!puppetBehavior || triggered) return;
  state = puppetBehavior->state();
  if (state != engine::PuppetBehaviourState::Puppet) return;
  // Set before the listeners run, so any further update before the removal returns early.
  triggered = true;
  listeners.invoke();
  engine::destroy(this);
}

}  // namespace vandoly
