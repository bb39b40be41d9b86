#pragma once
// The playhead of one StepSequence, on the sequence's object: a normalised
// time 0..1 over the sequence's duration. Setting it finds the step under the
// playhead, eases the step-local time, poses the character through the step
// and then tells the listeners.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Event.h"

namespace vandoly {

class Step;
class StepSequence;

class Timeline : public engine::Behaviour {
 public:
  // A playhead that lands a rounding step short of 1 is not moved on to 1
  // (the two are approximately equal), so the end is "1 or approximately 1".
  static bool reachedEnd(float time) { return time >= 1.0f || engine::math::approximately(time, 1.0f); }

  // Called with the new normalised time, synchronously, in subscription order.
  engine::Event<float> timelineListeners;
  engine::Ref<StepSequence> stepSequence;  // set by the sequence on its wake-up
  bool loop = false;                       // wrap instead of clamping
  float time = 0.0f;                       // the playhead, normalised 0..1
  float timeScale = 1.0f;                  // carried; the updaters use their own
  float debugTime = 0.0f;
  // Seconds: duration × the requested normalised time, before wrapping or clamping.
  float lastGlobalTime = 0.0f;
  engine::Ref<Step> lastUpdatedStep;

  // newTime is normalised, or seconds when not isNormalized. Nothing happens
  // when the (wrapped or clamped) time equals the playhead, unless forced.
  // At the very end (1) no step matches and nothing is posed.
  void setTime(float newTime, bool isNormalized, bool force);
  float getGlobalTime() const;  // seconds
  float sequenceDuration() const;

 private:
  void poseStepAt(float normalizedTime, bool looped);
};

}  // namespace vandoly
