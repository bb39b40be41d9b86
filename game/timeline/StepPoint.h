#pragma once
// A moment of a step's animation, on an object under the Step: `stepTime` is
// an absolute step time, read on the sequence's timeline in global seconds
// through the step's inverse ease, with a lead-up window of
// `leadUpDuration` seconds before it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/CachedFloat.h"

namespace vandoly {

class Step;

class StepPoint : public engine::Behaviour {
 public:
  float stepTime = 0.0f;  // absolute step time (normalised clip time of its step)
  // Global seconds of stepTime, recomputed only when stepTime changes or the
  // caches are cleared (the inverse ease costs up to a thousand evaluations).
  CachedFloat cachedStepTime{[this](float t) { return globalTimeRespectingEase(t); }};
  float leadUpDuration = 0.0f;  // seconds of the window before the point
  engine::Ref<Step> step;       // the enclosing step, found on wake-up

  void onCreate() override;
  virtual void clearCaches() { cachedStepTime.clearCache(); }
  virtual float getStepGlobalTimeStart() { return getStepGlobalTime() - leadUpDuration; }
  virtual float getStepGlobalTime() { return cachedStepTime.get(stepTime); }
  // Window start ≤ globalTime ≤ step time.
  virtual bool isActive(float globalTime);
  // When active, fades by the position inside the window and returns true.
  virtual bool tryActivate(float globalTime);
  virtual void fade(float normalizedTime) = 0;

 protected:
  float globalTimeRespectingEase(float t) const;
};

}  // namespace vandoly
