/*
 * Funnels six contact callbacks and direct calls into one listener call. onContact checks the kind
 * of contact and the collider, then triggerEvent checks the component's state and cooldown; a
 * direct call to triggerEvent skips the first set of checks.
 */
#include "game/components/TriggerEventOnCollision.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"

namespace vandoly {

void TriggerEventOnCollision::onContact(const engine::Collider* other, bool kindSwitchedOn) {
  if (kindSwitchedOn && other && isCollisionApplicable(*other)) triggerEvent();
}

bool TriggerEventOnCollision::isCollisionApplicable(const engine::Collider& other) const {
  // The target collider takes precedence: when it is set, the target parent is not consulted.
  if (optionalTargetCollider) return &other == optionalTargetCollider.get();
  if (optionalTargetParent) return TransformUtils::isParent(&other.transform(), optionalTargetParent.get());
  return true;
}

void TriggerEventOnCollision::triggerEvent() {
  if (!enabled() || (fireOnlyOnce && fireCount > 0)) return;
  const float now = engine::Time::time();
  // The count test lets the first firing through whatever the initial timestamp. With a cooldown
  // of 2 and a firing at 10, a contact at 12 is still refused.
  if (fireCount > 0 && !engine::math::approximately(cooldownBetweenFiring, 0.0f) &&
      now - lastFireTimestamp <= cooldownBetweenFiring)
    return;
  // Time and count are recorded before the call, so a listener that leads back here meets the
  // updated limits.
  lastFireTimestamp = now;
  ++fireCount;
  listenres.invoke();
}

namespace {
using R = TriggerEventOnCollision;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventOnCollision", [](auto& t) {
  t.field("listenres", &R::listenres)
      .field("fireOnlyOnce", &R::fireOnlyOnce)
      .field("triggerOnEnter", &R::triggerOnEnter)
      .field("triggerOnExit", &R::triggerOnExit)
      .field("triggerOnStay", &R::triggerOnStay)
      .field("optionalTargetCollider", &R::optionalTargetCollider)
      .field("optionalTargetParent", &R::optionalTargetParent)
      .field("cooldownBetweenFiring", &R::cooldownBetweenFiring)
      .operation("triggerEvent", &R::triggerEvent)
      .operation("setTriggerOnEnter", &R::setTriggerOnEnter)
      .operation("setTriggerOnExit", &R::setTriggerOnExit)
      .operation("setTriggerOnStay", &R::setTriggerOnStay);
});
}  // namespace

}  // namespace vandoly
