/*
 * Adds up, frame by frame, how far the held control point moves and how long the pull lasts, then
 * reports the share left. Both totals just grow; letting go does not reset them.
 */
#include "game/timeline/PullAnimatorProgressProvider.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "game/posing/HeldIKGuidePoint.h"
#include "game/posing/PullAnimatorUsingHeldIKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PullAnimatorProgressProvider, ProgressProvider> registration(
    "PullAnimatorProgressProvider", [](auto& t) {
      t.field("pull", &PullAnimatorProgressProvider::pull)
          .field("pulledDistance", &PullAnimatorProgressProvider::pulledDistance)
          .field("pulledDuration", &PullAnimatorProgressProvider::pulledDuration);
    });

}  // namespace

void PullAnimatorProgressProvider::onUpdate() {
  const PullAnimatorUsingHeldIKGuidePoint* puller = pull.get();
  if (!puller) return;
  HeldIKGuidePoint* held = puller->pulledGuidePoint.get();
  // A newly held point just records its starting position, so the jump from one point to another
  // is not counted as pulling.
  if (held != lastHeldGuidePoint.get()) {
    lastHeldGuidePoint = held;
    if (held && held->controlPoint) lastHeldGuidePointPosition = held->controlPoint->position();
  } else if (held && held->controlPoint) {
    const engine::Vec3 now = held->controlPoint->position();
    // Path length, not displacement: moving 1 out and 1 back counts as 2.
    lastPulledDistance += engine::math::distance(now, lastHeldGuidePointPosition);
    lastHeldGuidePointPosition = now;
  }
  if (puller->isPulled()) lastPulledDuration += engine::Time::deltaTime();
}

float PullAnimatorProgressProvider::getProgress() {
  // No quotient counts as nothing done, giving 1. Pulling 2 of 4 units and 3 of 4 seconds gives
  // 0.5 and 0.25, so 0.25 is returned.
  const float byDistance = 1.0f - distanceGuard_.divide(*this, "pulledDistance", lastPulledDistance, pulledDistance)
                                      .value_or(0.0f);
  const float byDuration = 1.0f - durationGuard_.divide(*this, "pulledDuration", lastPulledDuration, pulledDuration)
                                      .value_or(0.0f);
  // Overshooting a target makes its share negative, hence the clamp.
  return engine::math::clamp01(std::min(byDistance, byDuration));
}

}  // namespace vandoly
