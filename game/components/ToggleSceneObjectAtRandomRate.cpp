/*
 * Runs an endless routine that waits a random time and then inverts an object's active state, and
 * registers the type's fields by name.
 */
#include "game/components/ToggleSceneObjectAtRandomRate.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/RandomUtils.h"

namespace vandoly {

engine::Routine ToggleSceneObjectAtRandomRate::run() {
  while (true) {
    co_await engine::waitSeconds(RandomUtils::getRange(randomMinRangeDelay, randomMaxRangeDelay));
    // activeSelf is the object's own switch, so an inactive parent does not change which way the
    // flip goes.
    if (component) component->setActive(!component->activeSelf());
  }
}

namespace {
using R = ToggleSceneObjectAtRandomRate;
const engine::TypeRegistration<R, engine::Behaviour> registration("ToggleSceneObjectAtRandomRate", [](auto& t) {
  t.field("component", &R::component)
      .field("randomMinRangeDelay", &R::randomMinRangeDelay)
      .field("randomMaxRangeDelay", &R::randomMaxRangeDelay);
});
}  // namespace

}  // namespace vandoly
