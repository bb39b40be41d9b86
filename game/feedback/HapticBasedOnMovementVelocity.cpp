/*
 * Turns touch movement into haptic pulses whose amplitude and frequency follow the distance
 * travelled. The input manager is found through the enclosing Level on creation, and the listener
 * is held only between activation and deactivation. Each move then runs through handleTouchMoved,
 * which gathers distance and decides whether to pulse. Without a Level or an input manager the
 * component does nothing.
 */
#include "game/feedback/HapticBasedOnMovementVelocity.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "engine/services/Haptics.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/Constants.h"
#include "game/feedback/HapticsConstants.h"
#include "game/flow/Level.h"
#include "game/posing/InputManager.h"

namespace vandoly {
namespace {

using H = HapticBasedOnMovementVelocity;

const engine::TypeRegistration<H, engine::Behaviour> registration("HapticBasedOnMovementVelocity", [](auto& t) {
  t.field("hapticHitPeriod", &H::hapticHitPeriod)
      .field("hapticIntensity", &H::hapticIntensity)
      .field("hapticSharpness", &H::hapticSharpness)
      .field("hapticLinearIntensityRange", &H::hapticLinearIntensityRange)
      .field("hapticLinearSharpnessRange", &H::hapticLinearSharpnessRange)
      .field("minDistance", &H::minDistance)
      .field("maxDistance", &H::maxDistance);
});

}  // namespace

void HapticBasedOnMovementVelocity::onCreate() {
  const Level* level = TransformUtils::findParent<Level>(&transform(), true);
  inputManager = level ? TransformUtils::find<InputManager>(&level->transform(), kInputSearchDepth) : nullptr;
}

void HapticBasedOnMovementVelocity::onActivate() {
  if (inputManager) inputManager->touchMovementListeners.add(this, &H::handleTouchMoved);
}

void HapticBasedOnMovementVelocity::onDeactivate() {
  if (inputManager) inputManager->touchMovementListeners.remove(this, &H::handleTouchMoved);
}

void HapticBasedOnMovementVelocity::handleTouchMoved(engine::Vec2 delta) {
  // Added before the period test, so moves that arrive too early still count towards the next
  // look.
  accumulatedDistanceSinceLastHapticHit += engine::math::magnitude(delta) * Tessmo::Constants::touchScale;
  if (engine::Time::time() - lastHapticHitTimestamp <= hapticHitPeriod) return;
  // With the clock at 0, a period of 0.01 and a first move at 5 s, this only brings the clock to
  // 0.01, so each following move is looked at until the clock has caught up.
  lastHapticHitTimestamp += hapticHitPeriod;
  if (accumulatedDistanceSinceLastHapticHit > minDistance) {
    using C = HapticsConstants;
    // With the default distances a travel of 0.125 gives n = (0.125 - 0.05) / (0.2 - 0.05) = 0.5,
    // so half of each scaled range is added to its base value.
    const float n = speedShare(accumulatedDistanceSinceLastHapticHit);
    const float amplitude =
        (hapticIntensity + n * hapticLinearIntensityRange * C::hapticIntensityRangeScale) * C::hapticIntensityScale;
    const float frequency =
        (hapticSharpness + n * hapticLinearSharpnessRange * C::hapticSharpnessRangeScale) * C::hapticSharpnessScale;
    engine::Haptics::current().playEmphasis(amplitude, frequency);
  }
  // Reset on every look, even one without a pulse, so slow drags do not add up over several
  // periods.
  accumulatedDistanceSinceLastHapticHit = 0.0f;
}

// With no room between the two distances every drag above minDistance is
// full speed, not a division by zero.
float HapticBasedOnMovementVelocity::speedShare(float travel) const {
  const float range = maxDistance - minDistance;
  if (range <= 0.0f) return 1.0f;
  // Only the upper end is limited here; the caller has already checked that the travel exceeds
  // minDistance, which keeps the share above 0.
  return (std::min(travel, maxDistance) - minDistance) / range;
}

}  // namespace vandoly
