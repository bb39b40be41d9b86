#pragma once
// In range while the task advances fast enough: completion gained over each
// tenth of a second must exceed maxProgressPerTenthOfSecond. Entering is at
// once; leaving waits 0.75 s, and a fast tick in that time cancels it.
// Deactivation leaves the range.
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/ProgressTrigger.h"

namespace vandoly {

class ProgressSpeedTrigger : public ProgressTrigger {
 public:
  static constexpr float kTickSeconds = 0.1f;
  static constexpr float kLeaveDelaySeconds = 0.75f;

  engine::Ref<ProgressProvider> progressProvider;
  float lastTickGuideProgress = 0.0f;
  float accumulatedProgress = 0.0f;  // completion gained since creation
  float lastFrameGuideProgress = 0.0f;
  float maxProgressPerTenthOfSecond = 0.0f;
  engine::RoutineHandle delayedLeave;

  void onStart() override;
  void onActivate() override;
  void onDeactivate() override;
  void onUpdate() override;

 private:
  engine::Routine doTick();
  engine::Routine doLeaveAfterDelay();
  void tick();
};

}  // namespace vandoly
