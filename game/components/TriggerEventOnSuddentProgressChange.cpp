/*
 * Sums per-frame progress changes in a time window and fires when the sum passes the threshold
 * outside the cooldown. A firing clears both the sum and the window, so the next one needs fresh
 * change.
 */
#include "game/components/TriggerEventOnSuddentProgressChange.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace vandoly {

void TriggerEventOnSuddentProgressChange::onActivate() {
  // Takes a new baseline, so progress made while the component was off does not count as a jump in
  // the first frame.
  if (progressProvider) lastFrameProgress = progressProvider->getProgress();
}

void TriggerEventOnSuddentProgressChange::onUpdate() {
  if (!progressProvider) return;
  const float p = progressProvider->getProgress();
  const float change = p - lastFrameProgress;
  lastFrameProgress = p;
  accumulatedTime += engine::Time::deltaTime();
  // With respectDirection, +0.2 followed by -0.2 sums to 0; without it, to 0.4.
  accumulatedProgress += respectDirection ? change : std::fabs(change);
  if (accumulatedTime > period) {
    // Subtracting the period carries the excess into the next window: 0.52 s with a period of 0.5
    // leaves 0.02.
    accumulatedTime -= period;
    accumulatedProgress = 0.0f;
  }
  const float now = engine::Time::time();
  // A sum that passes during the cooldown is kept, and can still fire later if its window has not
  // ended.
  if (!thresholdPassed() || now - lastTriggerTimestamp <= cooldownDelay) return;
  accumulatedTime = 0.0f;
  accumulatedProgress = 0.0f;
  lastTriggerTimestamp = now;
  listeners.invoke();
}

// The sum is compared as it is, not divided by period. With respectDirection and a threshold of
// -0.3, a sum of -0.4 passes and -0.3 does not.
bool TriggerEventOnSuddentProgressChange::thresholdPassed() const {
  if (respectDirection && progressAmountPerSecondToTrigger <= 0.0f)
    return accumulatedProgress < progressAmountPerSecondToTrigger;
  return accumulatedProgress > progressAmountPerSecondToTrigger;
}

namespace {
using R = TriggerEventOnSuddentProgressChange;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventOnSuddentProgressChange", [](auto& t) {
  t.field("progressProvider", &R::progressProvider)
      .field("progressAmountPerSecondToTrigger", &R::progressAmountPerSecondToTrigger)
      .field("respectDirection", &R::respectDirection)
      .field("period", &R::period)
      .field("cooldownDelay", &R::cooldownDelay)
      .field("listeners", &R::listeners);
});
}  // namespace

}  // namespace vandoly
