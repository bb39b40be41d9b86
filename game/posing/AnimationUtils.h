#pragma once
// Posing an animator by hand, for the timeline, the pose generators and the
// level components: small fixed steps so no clip frame (and no event or
// transition on the way) is skipped, then a frozen pose.
//
// Times are seconds unless named normalised (lengths of the clip). Only
// layer 0 is read.
#include <string>
#include <string_view>

namespace engine {
class Animator;
}

namespace vandoly {

class AnimationUtils {
 public:
  // The longest single update while advancing by hand, seconds.
  static constexpr float kLargestStep = 0.05f;
  static constexpr const char* kMissingClipWarning =
      "Animation not found when trying to get duration for manually advancing animation: ";

  // Seconds of the first clip of the animator's controller named so; 0 and a
  // warning when there is none.
  static float getAnimationDuration(const engine::Animator& animator, std::string_view animationName);
  // Advances normalizedTime lengths of the named clip at speed 1, then
  // freezes (speed 0). With trySupplementMissedFrames, a shortfall of the
  // playing state (its own speed, a transition on the way) is advanced again.
  static void advanceAnimationByNormalizedTime(engine::Animator& animator, std::string_view animationName,
                                               float normalizedTime, bool trySupplementMissedFrames);
  // Advances totalTime seconds at speed 1 in updates of at most kLargestStep,
  // then freezes (speed 0).
  static void advanceAnimationByTime(engine::Animator& animator, float totalTime);
  static float getCurrentAnimatorTime(const engine::Animator& animator);
  // Unwrapped: whole loops count.
  static float getCurrentAnimatorNormalizedTime(const engine::Animator& animator);
  // "" when nothing plays.
  static std::string getCurrentAnimatorClipName(const engine::Animator& animator);
  static int getHash(std::string_view animationName);
};

}  // namespace vandoly
