/*
 * Plays a clip up to a target time at a rate set by the wanted duration. Frame updates and
 * advanceAnimation both turn seconds into clip time with timeAfter and meet in setTime, which
 * passes the animator the difference from accumnulatedTime.
 */
#include "game/timeline/ManualAnimationUpdater.h"

#include <limits>

#include "engine/runtime/Time.h"

namespace vandoly {

engine::Routine ManualAnimationUpdater::doStart() {
  co_await engine::nextFrame();
  if (animator) animator->setEnabled(false);
  // Reaching 2 s of clip in 4 s gives 0.5 clip seconds per second.
  timeMultipier = duration > 0.0f ? targetTime / duration : 1.0f;
}

void ManualAnimationUpdater::onUpdate() {
  if (animateInUpdate && !finished) setTime(timeAfter(engine::Time::deltaTime()));
}

void ManualAnimationUpdater::advanceAnimation(float dt) {
  if (!finished) setTime(timeAfter(dt));
}

float ManualAnimationUpdater::timeAfter(float dt) const {
  // Without a duration the whole way is one advance.
  if (duration <= 0.0f) return std::numeric_limits<float>::infinity();
  return accumnulatedTime + timeMultipier * dt;
}

void ManualAnimationUpdater::setTime(float newTime) {
  if (finished) return;
  // Landing exactly on the target does not finish yet; the next positive advance does. An infinite
  // newTime is cut back to the target here.
  if (newTime > targetTime) {
    startRoutine(doNotifyFinished());
    finished = true;
    newTime = targetTime;
  }
  if (animator) animator->update(newTime - accumnulatedTime);
  accumnulatedTime = newTime;
}

engine::Routine ManualAnimationUpdater::doNotifyFinished() {
  co_await engine::nextFrame();
  finishListeners.invoke();
}

}  // namespace vandoly
