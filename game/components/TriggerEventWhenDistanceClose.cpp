/*
 * Checks each frame whether two transforms are near each other and fires through pickUp, which
 * outside callers can also use. Both ways share the pickedUp latch, so whichever comes first is
 * the only one to fire.
 */
#include "game/components/TriggerEventWhenDistanceClose.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/Proximity.h"

namespace vandoly {

void TriggerEventWhenDistanceClose::onUpdate() {
  // Chosen anew each frame, so objB takes over whenever optionalVicinityTarget is empty.
  const engine::Transform* near = optionalVicinityTarget ? optionalVicinityTarget.get() : objB.get();
  if (pickedUp || !objA || !near) return;
  if (Proximity::holds(*objA, *near, distance, ignoreX, ignoreY, ignoreZ, false)) pickUp();
}

void TriggerEventWhenDistanceClose::pickUp() {
  if (pickedUp) return;
  // Set before the listeners run, so a listener that calls pickUp again returns at once instead of
  // recursing.
  pickedUp = true;
  listeners.invoke();
}

namespace {
using R = TriggerEventWhenDistanceClose;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventWhenDistanceClose", [](auto& t) {
  t.field("objA", &R::objA)
      .field("objB", &R::objB)
      .field("optionalVicinityTarget", &R::optionalVicinityTarget)
      .field("distance", &R::distance)
      .field("listeners", &R::listeners)
      .field("ignoreX", &R::ignoreX)
      .field("ignoreY", &R::ignoreY)
      .field("ignoreZ", &R::ignoreZ)
      .operation("pickUp", &R::pickUp);
});
}  // namespace

}  // namespace vandoly
