/*
 * Reads a stored flag on activation and runs the listener list for its value. `toggle` inverts the
 * flag before notifying, so listeners run for the new value.
 */
#include "game/flow/PersistedFlagTrigger.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void PersistedFlagTrigger::onActivate() {
  readValue();
  triggerNotification();
  // With a default of false, the first activation runs `onFalse`, then `onTrue` through `toggle`;
  // the next one reads true and runs `onTrue` alone.
  if (flipWhenEnabled && currentValue == defaultValue) toggle();
}

void PersistedFlagTrigger::triggerNotification() {
  if (currentValue) onTrue.invoke();
  else onFalse.invoke();
}

void PersistedFlagTrigger::toggle() {
  invert();
  triggerNotification();
}

namespace {

const engine::TypeRegistration<PersistedFlagTrigger, PersistedFlag> registration("PersistedFlagTrigger", [](auto& t) {
  t.field("onTrue", &PersistedFlagTrigger::onTrue)
      .field("onFalse", &PersistedFlagTrigger::onFalse)
      .operation("toggle", &PersistedFlagTrigger::toggle);
});

}  // namespace
}  // namespace vandoly
