/*
 * On activation, finds the length of the named clip and then moves the animator on by `time`, in
 * one update or in slices.
 */
#include "game/timeline/ManuallyAdvanceAnimation.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "game/posing/AnimationUtils.h"

namespace vandoly {

void ManuallyAdvanceAnimation::onActivate() {
  if (!animator) return;
  bool found = false;
  if (const engine::AnimatorController* controller = animator->controller.get())
    for (const engine::AnimationClip* clip : controller->animationClips())
      if (clip && clip->name == animationName) {
        animationDuration = clip->length;
        found = true;
        break;
      }
  if (!found) engine::Log::error(AnimationUtils::kMissingClipWarning + animationName);
  advanceAnimation(time);
}

void ManuallyAdvanceAnimation::advanceAnimation(float dt) {
  if (!animator) return;
  // A share of 0.25 of a 2 s clip becomes 0.5 s. When no clip matched, animationDuration keeps its
  // earlier value, 1 by default.
  if (normalized) dt *= animationDuration;
  // With slicing, 0.25 s becomes updates of 0.1, 0.1 and 0.05 s.
  if (!interpolateTime) {
    animator->update(dt);
    return;
  }
  // What float subtraction leaves of the last slice is not another update.
  for (float remaining = dt; remaining > kNegligible; remaining -= kSlice) animator->update(std::min(remaining, kSlice));
}

}  // namespace vandoly
