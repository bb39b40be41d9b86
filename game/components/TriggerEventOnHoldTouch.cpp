/*
 * A touch toggle only flips isTouchDown; onUpdate reads that flag and sends the scaled frame time,
 * so a hold arrives as a stream of short durations.
 */
#include "game/components/TriggerEventOnHoldTouch.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "game/components/LevelTouchSource.h"

namespace vandoly {

void TriggerEventOnHoldTouch::onStart() {
  source_ = levelTouchSource(transform());
  if (source_) source_->touchToggleListeners.add(this, &TriggerEventOnHoldTouch::handleTouchToggled);
}

void TriggerEventOnHoldTouch::onDeactivate() {
  if (source_) source_->touchToggleListeners.remove(this, &TriggerEventOnHoldTouch::handleTouchToggled);
}

void TriggerEventOnHoldTouch::onUpdate() {
  // A 0.02 s frame with timeScale 2 sends 0.04, so listeners that add the values up get the held
  // time times timeScale.
  if (isTouchDown) listeners.invoke(engine::Time::deltaTime() * timeScale);
}

namespace {
using R = TriggerEventOnHoldTouch;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventOnHoldTouch", [](auto& t) {
  t.field("listeners", &R::listeners).field("timeScale", &R::timeScale);
});
}  // namespace

}  // namespace vandoly
