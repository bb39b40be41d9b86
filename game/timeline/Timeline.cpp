/*
 * Moves a sequence's playhead and poses the step beneath it. setTime normalises the request, wraps
 * or clamps it, stores it and has poseStepAt find the step before the listeners hear the new time.
 */
#include "game/timeline/Timeline.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepSequence.h"

namespace vandoly {

using engine::math::approximately;

float Timeline::sequenceDuration() const { return stepSequence ? stepSequence->getDuration() : 0.0f; }

float Timeline::getGlobalTime() const { return time * sequenceDuration(); }

void Timeline::setTime(float newTime, bool isNormalized, bool force) {
  const float d = sequenceDuration();
  float a = isNormalized ? newTime : (d > 0.0f ? newTime / d : 0.0f);
  lastGlobalTime = d * a;
  bool looped = false;
  if (a < 0.0f) {
    if (loop) {
      while (a < 0.0f) a += 1.0f;
      // A tiny negative time plus 1 can round to exactly 1, which must become 0.
      if (a >= 1.0f) a = std::fmod(a, 1.0f);
      if (approximately(a, time)) return;
      looped = true;
    } else {
      a = 0.0f;
    }
  } else if (a > 1.0f) {
    if (loop) {
      a = std::fmod(a, 1.0f);
      // After a wrap, an unchanged time returns here even when forced.
      if (approximately(a, time)) return;
      looped = true;
    } else {
      a = 1.0f;
    }
  }
  if (approximately(a, time) && !force) return;
  time = debugTime = a;
  poseStepAt(a, looped);
  timelineListeners.invoke(time);
}

void Timeline::poseStepAt(float normalizedTime, bool looped) {
  if (!stepSequence) return;
  const float globalTime = sequenceDuration() * normalizedTime;
  float stepStart = 0.0f;
  for (Step* step : stepSequence->chainFromFirstStep()) {
    const float cutDuration = step->getDurationWithCutBack();
    const float stepEnd = stepStart + cutDuration;
    // The strict comparison gives a boundary to the following step and skips steps of zero length,
    // so the division below has a non-zero divisor.
    if (globalTime < stepEnd) {
      if (looped) step->handleLooped();
      // With steps of 2 s and 4 s, global time 3 lies 0.25 into the second.
      const float relative = (globalTime - stepStart) / cutDuration;
      step->setTime(step->applyEase(step->convertZeroOneRelativeRangeToStepAbsoluteTime(relative)), lastGlobalTime);
      lastUpdatedStep = step;
      return;
    }
    stepStart = stepEnd;
  }
}

}  // namespace vandoly
