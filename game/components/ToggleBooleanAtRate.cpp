/*
 * Counts down in scaled time, and on passing below zero adds the next interval and flips the state
 * for the listeners.
 */
#include "game/components/ToggleBooleanAtRate.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace vandoly {

void ToggleBooleanAtRate::onUpdate() {
  accumulatedTime -= engine::Time::deltaTime();
  if (accumulatedTime >= 0.0f) return;
  // Added, not assigned, so the overshoot carries over: at -0.02 with a 0.5 s interval, 0.48 s
  // remain.
  accumulatedTime += durationForEachToggle * toggleRateMultiplier;
  toggle();
}

// A direct call flips at once and leaves the countdown as it was.
void ToggleBooleanAtRate::toggle() {
  currentBooleanState = !currentBooleanState;
  listeners.invoke(currentBooleanState);
}

namespace {
using R = ToggleBooleanAtRate;
const engine::TypeRegistration<R, engine::Behaviour> registration("ToggleBooleanAtRate", [](auto& t) {
  t.field("listeners", &R::listeners)
      .field("durationForEachToggle", &R::durationForEachToggle)
      .field("currentBooleanState", &R::currentBooleanState)
      .field("toggleRateMultiplier", &R::toggleRateMultiplier)
      .operation("toggle", &R::toggle)
      .operation("setToggleRateMultiplier", &R::setToggleRateMultiplier);
});
}  // namespace

}  // namespace vandoly
