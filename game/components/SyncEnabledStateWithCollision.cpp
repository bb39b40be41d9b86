/*
 * Collision triggers added on the first activation report to handleContact(), which records a
 * changed state and starts refresh() to apply it one frame later.
 */
#include "game/components/SyncEnabledStateWithCollision.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/TriggerEventOnCollision.h"

namespace vandoly {

void SyncEnabledStateWithCollision::onActivate() {
  // Activation can happen repeatedly; without this guard each one would add another pair of
  // triggers to every collider.
  if (registered) return;
  registered = true;
  for (const auto& collider : colliders) {
    if (!collider) continue;
    auto* touching = collider->object().addComponent<TriggerEventOnCollision>();
    touching->optionalTargetCollider = optionalTargetCollider;
    touching->triggerOnEnter = true;
    touching->triggerOnStay = true;
    touching->listenres.add(this, [this] { handleContact(true); });
    auto* leaving = collider->object().addComponent<TriggerEventOnCollision>();
    leaving->optionalTargetCollider = optionalTargetCollider;
    // This second trigger reports only the end of contact, so each listener can pass a fixed true
    // or false.
    leaving->triggerOnEnter = false;
    leaving->triggerOnExit = true;
    leaving->listenres.add(this, [this] { handleContact(false); });
  }
}

void SyncEnabledStateWithCollision::handleContact(bool touching) {
  // Repeated stay reports stop here, so a routine starts only when the state changes.
  if (!enabled() || lastEnabledState == touching) return;
  lastEnabledState = touching;
  if (object().activeInHierarchy()) startRoutine(refresh());
}

engine::Routine SyncEnabledStateWithCollision::refresh() {
  co_await engine::nextFrame();
  // Reads the field after the wait: if contact begins and ends within one frame, both routines
  // apply the final false.
  if (objectToEnable) objectToEnable->setActive(lastEnabledState);
  if (objectToDisable) objectToDisable->setActive(!lastEnabledState);
}

namespace {
using R = SyncEnabledStateWithCollision;
const engine::TypeRegistration<R, engine::Behaviour> registration("SyncEnabledStateWithCollision", [](auto& t) {
  t.field("objectToEnable", &R::objectToEnable)
      .field("objectToDisable", &R::objectToDisable)
      .field("optionalTargetCollider", &R::optionalTargetCollider)
      .field("colliders", &R::colliders);
});
}  // namespace

}  // namespace vandoly
