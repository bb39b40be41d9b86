/*
 * Switches a list of objects on and off in a fixed rhythm from a single routine, and registers the
 * type's fields by name.
 */
#include "game/components/ToggleSceneObjectsAtRate.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

engine::Routine ToggleSceneObjectsAtRate::run() {
  // Read only at the start of a cycle, not between its halves: with durations 2 and 3 it is
  // checked about every 5 seconds.
  while (object().activeInHierarchy()) {
    ComponentSwitching::setActive(nullptr, objects, true);
    co_await engine::waitSeconds(enabledDuration);
    ComponentSwitching::setActive(nullptr, objects, false);
    co_await engine::waitSeconds(disabledDuration);
  }
}

namespace {
using R = ToggleSceneObjectsAtRate;
const engine::TypeRegistration<R, engine::Behaviour> registration("ToggleSceneObjectsAtRate", [](auto& t) {
  t.field("enabledDuration", &R::enabledDuration)
      .field("disabledDuration", &R::disabledDuration)
      .field("objects", &R::objects);
});
}  // namespace

}  // namespace vandoly
