/*
 * Measures the clip's remaining share from the animator's current state and stores it in
 * lastProgress, which is also the answer whenever no measurement can be made.
 */
#include "game/timeline/AnimationStateProgressProvider.h"

#include "engine/math/Mathf.h"
#include "game/common/TransformUtils.h"

namespace vandoly {

void AnimationStateProgressProvider::onStart() {
  if (!animator) return;
  const engine::AnimatorStateInfo state = animator->currentStateInfo();
  if (state.clipName() == animation) initialOffset = state.normalizedTime;
}

float AnimationStateProgressProvider::getProgress() {
  if (!animator || !TransformUtils::isActive(*this)) return lastProgress;
  const engine::AnimatorStateInfo state = animator->currentStateInfo();
  const std::string clip = state.clipName();
  if (clip == animation) {
    // With initialOffset 0.2 and scale 2, a normalised time of 0.45 gives 1 − 0.25 × 2 = 0.5.
    lastProgress = engine::math::clamp01(1.0f - (state.normalizedTime - initialOffset) * scale);
  } else if (automaticallyDetermineAnimation) {
    // This call still returns the old lastProgress; measuring against the new clip starts with the
    // next one.
    animation = clip;
    initialOffset = state.normalizedTime;
  } else {
    lastProgress = 1.0f;
  }
  return lastProgress;
}

}  // namespace vandoly
