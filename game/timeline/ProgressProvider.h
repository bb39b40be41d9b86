#pragma once
// The measurement of one task, polled by its readers (step points, cut
// scenes, the HUD's bars, haptics, triggers): getProgress() is the remaining
// fraction, 1 = nothing done, 0 = done. Most providers stay within 0..1; some
// go below 0 when the task is overdone. Readers that show completion use
// 1 − getProgress(). No provider tells anyone of a change.
//
// getProgress() may be called any number of times a frame; providers that
// accumulate motion do their accumulation inside it.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ProgressProvider : public engine::Behaviour {
 public:
  // Seconds a reader waits after the task looks done before acting on it.
  float delayBeforeFinish = 1.0f;
  // A composite that collects providers by search leaves this one out.
  bool ignoredByParentCompositeProgressProvider = false;

  virtual float getProgress() = 0;
  // Starts the measurement over (a step point does on its reset).
  virtual void reset() {}
};

}  // namespace vandoly
