/*
 * Measures the distance between two transforms every frame and calls its listeners while it
 * exceeds a limit.
 */
#include "game/components/TriggerEventOnDistanceExceeded.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void TriggerEventOnDistanceExceeded::onUpdate() {
  if (!objA || !objB) return;
  lastDistance = glm::length(objA->position() - objB->position());
  // A distance equal to the limit does not fire. Without fireOnlyOnce the listeners are called
  // again every frame beyond it.
  if (lastDistance <= distance || (fireOnlyOnce && fired)) return;
  fired = true;
  listeners.invoke();
}

namespace {
using R = TriggerEventOnDistanceExceeded;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventOnDistanceExceeded", [](auto& t) {
  t.field("objA", &R::objA)
      .field("objB", &R::objB)
      .field("distance", &R::distance)
      .field("listeners", &R::listeners)
      .field("fireOnlyOnce", &R::fireOnlyOnce);
});
}  // namespace

}  // namespace vandoly
