#pragma once
// Flips a bool every durationForEachToggle × toggleRateMultiplier seconds and
// tells its listeners the new state; the first flip (to true) comes on the
// first frame. It keeps its state while switched off and does not tick then.
#include "engine/core/Behaviour.h"
#include "game/components/EventTypes.h"

namespace vandoly {

class ToggleBooleanAtRate : public engine::Behaviour {
 public:
  ToggleBooleanEvent listeners;
  float durationForEachToggle = 0.0f;  // seconds of scaled time
  float accumulatedTime = 0.0f;
  bool currentBooleanState = false;
  float toggleRateMultiplier = 1.0f;

  void onUpdate() override;
  void toggle();
  void setToggleRateMultiplier(float m) { toggleRateMultiplier = m; }
};

}  // namespace vandoly
