/*
 * Holds one speed and hands it to the animator on activation and after each change. The per-frame
 * drift goes through addSpeed as well, so listener steps and drift share the same clamp.
 */
#include "game/posing/AnimationSpeedController.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace vandoly {
namespace {

using C = AnimationSpeedController;
const engine::TypeRegistration<C, engine::Behaviour> registration("AnimationSpeedController", [](auto& t) {
  t.field("animator", &C::animator)
      .field("minSpeed", &C::minSpeed)
      .field("maxSpeed", &C::maxSpeed)
      .field("changeSpeedOverTimeAtRate", &C::changeSpeedOverTimeAtRate)
      .field("currentSpeed", &C::currentSpeed)
      .operation("addSpeed", &C::addSpeed);
});

}  // namespace

void AnimationSpeedController::onActivate() {
  if (missing_.check(animator, *this, "animator")) animator->setSpeed(currentSpeed);
}

void AnimationSpeedController::onUpdate() {
  if (changeSpeedOverTimeAtRate != 0.0f) addSpeed(changeSpeedOverTimeAtRate * engine::Time::deltaTime());
}

void AnimationSpeedController::addSpeed(float by) {
  // From 0.9, a step of 0.3 in a 0 to 1 range gives 1. The new speed is kept even when the
  // animator is missing.
  currentSpeed = std::min(maxSpeed, std::max(minSpeed, currentSpeed + by));
  if (missing_.check(animator, *this, "animator")) animator->setSpeed(currentSpeed);
}

}  // namespace vandoly
