#pragma once
// Remembers when the player last touched the screen, for the no-touch
// interstitials of the advertisement wrapper (added to its object).
#include "engine/core/Behaviour.h"

namespace vandoly {

class TouchTimestampMonitor : public engine::Behaviour {
 public:
  float lastTouchTimestamp = 0.0f;  // game time
  bool isTouchDuringGameplay = false;

  void onActivate() override;
  void onUpdate() override;
  void handleTouchInput();
  void handleTouch();
};

}  // namespace vandoly
