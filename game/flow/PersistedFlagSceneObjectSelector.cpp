/*
 * Reads a stored flag and switches on the scene object that matches it. The routine started on
 * activation refreshes `currentValue`, shows the matching object, and then may flip the flag for
 * later activations. That last step is silent, unlike a call to `toggle(true)`, which also shows
 * the object for the new value.
 */
#include "game/flow/PersistedFlagSceneObjectSelector.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

engine::Routine PersistedFlagSceneObjectSelector::doToggle() {
  if (waitForEndOfFrame) co_await engine::endOfFrame();
  readValue();
  triggerNotification();
  // Passing false keeps the second object hidden during this activation. With a default of false,
  // the first run shows `onFalse` and flips to true; the next run shows `onTrue` and no longer
  // matches the default, so it flips nothing.
  if (flipWhenEnabled && currentValue == defaultValue) toggle(false);
}

void PersistedFlagSceneObjectSelector::triggerNotification() {
  const engine::Ref<engine::SceneObject>& shown = currentValue ? onTrue : onFalse;
  // An empty slot is allowed and shows nothing.
  if (shown) shown->setActive(true);
}

void PersistedFlagSceneObjectSelector::toggle(bool shouldTriggerNotification) {
  invert();
  if (shouldTriggerNotification) triggerNotification();
}

namespace {

const engine::TypeRegistration<PersistedFlagSceneObjectSelector, PersistedFlag> registration(
    "PersistedFlagSceneObjectSelector", [](auto& t) {
      t.field("onTrue", &PersistedFlagSceneObjectSelector::onTrue)
          .field("onFalse", &PersistedFlagSceneObjectSelector::onFalse)
          .field("waitForEndOfFrame", &PersistedFlagSceneObjectSelector::waitForEndOfFrame);
    });

}  // namespace
}  // namespace vandoly
