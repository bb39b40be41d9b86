#include "game/timeline/ProgressSpeedTrigger.h"

namespace vandoly {

void ProgressSpeedTrigger::onStart() { startRoutine(doTick()); }

// Routines end with the object's deactivation; a trigger switched back on
// measures again.
void ProgressSpeedTrigger::onActivate() {
  if (hasStarted()) startRoutine(doTick());
}

void ProgressSpeedTrigger::onDeactivate() {
  stopRoutine(delayedLeave);
  delayedLeave = {};
  setInRange(false);
}

void ProgressSpeedTrigger::onUpdate() {
  if (!progressProvider) return;
  const float completion = 1.0f - progressProvider->getProgress();
  if (completion == lastFrameGuideProgress) return;
  accumulatedProgress += completion - lastFrameGuideProgress;
  lastFrameGuideProgress = completion;
}

engine::Routine ProgressSpeedTrigger::doTick() {
  for (;;) {
    co_await engine::waitSeconds(kTickSeconds);
    tick();
  }
}

void ProgressSpeedTrigger::tick() {
  const float previous = lastTickGuideProgress;
  lastTickGuideProgress = accumulatedProgress;
  if (previous <= 0.0f) return;
  const bool fast = accumulatedProgress - previous > maxProgressPerTenthOfSecond;
  if (fast) {
    stopRoutine(delayedLeave);
    delayedLeave = {};
    setInRange(true);
  } else if (inRange && !delayedLeave.isRunning()) {
    // One pending leave at a time: repeated slow ticks do not push it back.
    delayedLeave = startRoutine(doLeaveAfterDelay());
  }
}

engine::Routine ProgressSpeedTrigger::doLeaveAfterDelay() {
  co_await engine::waitSeconds(kLeaveDelaySeconds);
  delayedLeave = {};
  setInRange(false);
}

}  // namespace vandoly
