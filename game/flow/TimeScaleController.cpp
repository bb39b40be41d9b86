/*
 * Keeps its own time scale, lowers it every frame and copies it to the engine's global one. Boosts
 * change only the local value, so they reach the engine at the next update.
 */
#include "game/flow/TimeScaleController.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace vandoly {

namespace {

constexpr float kDecayPerCooldown = 60.0f;

}  // namespace

void TimeScaleController::onUpdate() {
  // With the default cooldown of 2 the scale falls by 30 per second, or 0.3 over a 0.01-second
  // frame. The cooldown must not be zero, as it is the divisor.
  timeScale += engine::Time::deltaTime() * -kDecayPerCooldown / cooldownDuration;
  // The minimum must not exceed the maximum, as `std::clamp` requires. The initial 0 is lifted to
  // the minimum here on the first update.
  timeScale = std::clamp(timeScale, minTimeScale, maxTimeScale);
  if (!engine::math::approximately(engine::Time::timeScale(), timeScale)) engine::Time::setTimeScale(timeScale);
}

void TimeScaleController::onDeactivate() { engine::Time::setTimeScale(1.0f); }

void TimeScaleController::addTimeScale(float timeScaleDelta) {
  timeScale = std::clamp(timeScale + timeScaleDelta, minTimeScale, maxTimeScale);
}

namespace {

const engine::TypeRegistration<TimeScaleController, engine::Behaviour> registration("TimeScaleController", [](auto& t) {
  t.field("maxTimeScale", &TimeScaleController::maxTimeScale)
      .field("minTimeScale", &TimeScaleController::minTimeScale)
      .field("cooldownDuration", &TimeScaleController::cooldownDuration)
      .operation("addTimeScale", &TimeScaleController::addTimeScale);
});

}  // namespace
}  // namespace vandoly
