#pragma once
// While its step point is on, the updater plays by itself at full speed
// (no finger needed, no slow motion) and the tutorial feedback is hidden;
// afterwards the updater's own settings come back. Both switches happen at
// the end of the frame, after the updater's own frame work.
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/CustomStepBehavior.h"

namespace vandoly {

class StepTimelineUpdater;

class ForceUpdaterTimescaleStepBehavior : public CustomStepBehavior {
 public:
  engine::Ref<StepTimelineUpdater> updater;
  bool originalAutoplayWhenTouchDown = false;
  bool originalAutoplay = false;
  float originalTimescale = 1.0f;

  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;

 private:
  engine::Routine doSwitch(bool isActive);
  void showTutorialFeedback(bool show);
};

}  // namespace vandoly
