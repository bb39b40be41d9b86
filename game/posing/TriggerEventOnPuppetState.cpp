/*
 * Polls the puppet's state and calls the listeners on the change into desiredState, judged against
 * the state stored by the update before.
 */
#include "game/posing/TriggerEventOnPuppetState.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = TriggerEventOnPuppetState;
const engine::TypeRegistration<C, engine::Behaviour> registration("TriggerEventOnPuppetState", [](auto& t) {
  t.field("listeners", &C::listeners)
      .field("puppet", &C::puppet)
      .field("desiredState", &C::desiredState)
      .field("triggerOnlyOnce", &C::triggerOnlyOnce);
});

}  // namespace

void TriggerEventOnPuppetState::onUpdate() {
  if (!puppet) return;
  const engine::PuppetBehaviourState state = puppet->state();
  // An empty lastState differs from every state, which makes the first frame count as an entry.
  if (state == desiredState && lastState != state) {
    listeners.invoke();
    if (triggerOnlyOnce) setEnabled(false);
  }
  // While the puppet stays in desiredState the two now match, so it must leave and return to fire
  // again.
  lastState = state;
}

}  // namespace vandoly
