#pragma once
// Drives an animator by a normalised value (a slider, an authored event):
// each change advances the clip by the difference, in slices of at most
// 0.05 s, and leaves it frozen.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class NormalizedManualAnimationUpdater : public engine::Behaviour {
 public:
  static constexpr float kSlice = 0.05f;  // seconds
  static constexpr float kNegligible = 1e-6f;  // seconds

  engine::Ref<engine::Animator> animator;
  std::string animationName;
  float duration = 0.0f;         // seconds, the clip's length, found on start
  float accumulatedTime = 0.0f;  // normalised time applied so far
  float totalUpdatedTime = 0.0f;  // seconds advanced so far
  bool trySupplementMissedFrames = false;

  void onStart() override { startRoutine(doStart()); }
  void setTime(float newTime);
  // A zero or negative total only leaves the animator frozen.
  void advanceAnimationByTime(float total);
  // Advances again what the playing state fell short of (its own speed, a
  // transition on the way).
  void supplementMissedFrames();

 private:
  engine::Routine doStart();
};

}  // namespace vandoly
