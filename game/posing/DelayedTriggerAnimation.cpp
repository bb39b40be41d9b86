/*
 * Starts a routine on activation that waits out the delay and then sets the trigger.
 */
#include "game/posing/DelayedTriggerAnimation.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = DelayedTriggerAnimation;
const engine::TypeRegistration<C, engine::Behaviour> registration("DelayedTriggerAnimation", [](auto& t) {
  t.field("animator", &C::animator).field("triggerName", &C::triggerName).field("delay", &C::delay);
});

}  // namespace

void DelayedTriggerAnimation::onActivate() { startRoutine(triggerLater()); }

engine::Routine DelayedTriggerAnimation::triggerLater() {
  co_await engine::waitSeconds(delay);
  // Checked after the wait, so the reference counts as it stands when the trigger is due.
  if (missing_.check(animator, *this, "animator")) animator->setTrigger(triggerName);
}

}  // namespace vandoly
