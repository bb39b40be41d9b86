/*
 * Runs an endless routine that waits a random time and then inverts the enabled state of another
 * component, and registers the type's fields by name.
 */
#include "game/components/ToggleComponentAtRandomRate.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/RandomUtils.h"

namespace vandoly {

engine::Routine ToggleComponentAtRandomRate::run() {
  while (true) {
    co_await engine::waitSeconds(RandomUtils::getRange(randomMinRangeDelay, randomMaxRangeDelay));
    // Tested after each wait, so an unset component skips the flip without ending the loop.
    if (component) component->setEnabled(!component->enabled());
  }
}

namespace {
using R = ToggleComponentAtRandomRate;
const engine::TypeRegistration<R, engine::Behaviour> registration("ToggleComponentAtRandomRate", [](auto& t) {
  t.field("component", &R::component)
      .field("randomMinRangeDelay", &R::randomMinRangeDelay)
      .field("randomMaxRangeDelay", &R::randomMaxRangeDelay);
});
}  // namespace

}  // namespace vandoly
