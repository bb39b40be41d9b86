#pragma once
// Fires on a fast change of a progress measurement: the change of each frame
// (signed with respectDirection, else its size) is summed over a window of
// `period` seconds, and the listeners hear of it when the sum passes
// progressAmountPerSecondToTrigger (with respectDirection and a threshold
// of 0 or below, when it falls under it), at most once per cooldownDelay.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class TriggerEventOnSuddentProgressChange : public engine::Behaviour {
 public:
  engine::Ref<ProgressProvider> progressProvider;
  float progressAmountPerSecondToTrigger = 0.0f;
  bool respectDirection = false;
  float period = 0.5f;         // seconds of the summing window
  float cooldownDelay = 0.0f;  // seconds of scaled time between two firings
  engine::ListenerList<> listeners;
  float lastFrameProgress = 0.0f;
  float accumulatedTime = 0.0f;
  float accumulatedProgress = 0.0f;
  float lastTriggerTimestamp = 0.0f;

  void onActivate() override;
  void onUpdate() override;

 private:
  bool thresholdPassed() const;
};

}  // namespace vandoly
