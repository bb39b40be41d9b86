/*
 * Turns changes of a normalised value into clip seconds and steps the animator through them.
 * setTime does the conversion, advanceAnimationByTime applies it, and supplementMissedFrames can
 * afterwards make up what the animator fell short of.
 */
#include "game/timeline/NormalizedManualAnimationUpdater.h"

#include <algorithm>

#include "game/posing/AnimationUtils.h"

namespace vandoly {

engine::Routine NormalizedManualAnimationUpdater::doStart() {
  if (animator) duration = AnimationUtils::getAnimationDuration(*animator, animationName);
  co_await engine::nextFrame();
}

void NormalizedManualAnimationUpdater::setTime(float newTime) {
  // Going from 0.25 to 0.75 on a 2 s clip advances it by 1 s.
  const float d = (newTime - accumulatedTime) * duration;
  accumulatedTime = newTime;
  advanceAnimationByTime(d);
  if (trySupplementMissedFrames) supplementMissedFrames();
}

void NormalizedManualAnimationUpdater::advanceAnimationByTime(float total) {
  if (!animator) return;
  // The speed is 1 only during these updates, because the 0 set at the end would hold them still
  // too.
  animator->setSpeed(1.0f);
  // What float subtraction leaves of the last slice is not another update.
  for (; total > kNegligible; total -= kSlice) {
    const float step = std::min(total, kSlice);
    totalUpdatedTime += step;
    animator->update(step);
  }
  animator->setSpeed(0.0f);
}

void NormalizedManualAnimationUpdater::supplementMissedFrames() {
  if (!animator) return;
  const float reached = AnimationUtils::getCurrentAnimatorTime(*animator);
  if (reached >= totalUpdatedTime) return;
  const float missed = totalUpdatedTime - reached;
  // The repeat adds `missed` to the total again, so the total first drops to `reached`: 1.0 with
  // 0.9 reached goes to 0.9 and back to 1.0.
  totalUpdatedTime = reached;
  advanceAnimationByTime(missed);
}

}  // namespace vandoly
