#pragma once
// Added to a level's object by the advertisement wrapper's level trigger: one
// interstitial at most for the level, after `adDelayWhenNoTouch` seconds
// without a touch since the level started, or when the app comes back from a
// pause that lasted at least that long (whole seconds of the wall clock, so a
// pause across midnight counts the same).
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/services/ApplicationPauseHandler.h"

namespace vandoly {

class TriggerAdOnNoTouch : public engine::Behaviour, public engine::ApplicationPauseHandler {
 public:
  bool touched = false;
  bool adShown = false;
  int pauseEpochSeconds = 0;  // 0 before the first pause

  void onStart() override;
  void onUpdate() override { handleTouchInput(); }
  void onApplicationPause(bool paused) override;
  void handleTouchInput();
  void handleTouch() { touched = true; }
  engine::Routine doShowAdAfterDelay(float delay);
  engine::Routine doResumeApplication();
  // Whole seconds from 2001-01-01 00:00 local time to now.
  static int getEpochSeconds();

 private:
  void showInterstitial();
};

}  // namespace vandoly
