/*
 * Finds its animator on activation, fires the trigger and then applies the root motion switches;
 * another activation repeats all of it.
 */
#include "game/posing/TriggerAnimation.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = TriggerAnimation;
const engine::TypeRegistration<C, engine::Behaviour> registration("TriggerAnimation", [](auto& t) {
  t.field("animatorPlaceholder", &C::animatorPlaceholder)
      .field("animator", &C::animator)
      .field("triggerName", &C::triggerName)
      .field("turnOnApplyRootMotion", &C::turnOnApplyRootMotion)
      .field("turnOffApplyRootMotion", &C::turnOffApplyRootMotion);
});

}  // namespace

void TriggerAnimation::onActivate() {
  // A set placeholder replaces the `animator` field, even when it yields none, so the check has to
  // follow.
  if (animatorPlaceholder) animator = animatorPlaceholder->get<engine::Animator>();
  if (!missing_.check(animator, *this, "animator")) return;
  animator->setTrigger(triggerName);
  // With both flags false the animator keeps the root motion setting it has.
  if (turnOnApplyRootMotion) animator->applyRootMotion = true;
  if (turnOffApplyRootMotion) animator->applyRootMotion = false;
}

}  // namespace vandoly
