/*
 * Looks up clip lengths and moves an animator forward by hand. A normalised advance is turned into
 * seconds through the clip's length, then played in small updates that end with speed 0. The
 * read-outs for time and clip name come from the state info of layer 0.
 */
#include "game/posing/AnimationUtils.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"

namespace vandoly {

// Matches the clip's name, not the state's, and skips states without a clip. A missing controller
// ends in the same warning and 0.
float AnimationUtils::getAnimationDuration(const engine::Animator& animator, std::string_view animationName) {
  if (const engine::AnimatorController* controller = animator.controller.get())
    for (const engine::AnimatorState& state : controller->states)
      if (const engine::AnimationClip* clip = state.clip.get(); clip && clip->name == animationName)
        return clip->length;
  engine::Log::warning(std::string(kMissingClipWarning) + std::string(animationName));
  return 0.0f;
}

void AnimationUtils::advanceAnimationByNormalizedTime(engine::Animator& animator, std::string_view animationName,
                                                      float normalizedTime, bool trySupplementMissedFrames) {
  // An unknown clip makes the target 0: no update runs, yet the animator is still frozen.
  const float target = getAnimationDuration(animator, animationName) * normalizedTime;
  advanceAnimationByTime(animator, target);
  if (!trySupplementMissedFrames) return;
  const float reached = getCurrentAnimatorTime(animator);
  // With a target of 2 s and 1.5 s reached, another 0.5 s is played. This happens once, so a state
  // that lags again stays short.
  if (target > reached) advanceAnimationByTime(animator, target - reached);
}

void AnimationUtils::advanceAnimationByTime(engine::Animator& animator, float totalTime) {
  animator.setSpeed(1.0f);
  // 0.12 s runs as 0.05, 0.05 and about 0.02. Zero or negative time runs no update.
  for (float remaining = totalTime; remaining > 0.0f; remaining -= kLargestStep)
    animator.update(std::min(remaining, kLargestStep));
  animator.setSpeed(0.0f);
}

float AnimationUtils::getCurrentAnimatorTime(const engine::Animator& animator) {
  const engine::AnimatorStateInfo state = animator.currentStateInfo(0);
  return state.clipLength() * state.normalizedTime;
}

float AnimationUtils::getCurrentAnimatorNormalizedTime(const engine::Animator& animator) {
  return animator.currentStateInfo(0).normalizedTime;
}

std::string AnimationUtils::getCurrentAnimatorClipName(const engine::Animator& animator) {
  return animator.currentStateInfo(0).clipName();
}

int AnimationUtils::getHash(std::string_view animationName) { return engine::Animator::stringToHash(animationName); }

}  // namespace vandoly
