#pragma once
// The player's updater of the slider gameplay mode. It keeps its breakpoint
// to itself: to everything asking through the updater slots it has none
// (isBreakpointActive false, getBreakpoint none, forceAdvanceBreakpoint
// ignored); callers that know it is a slider updater force its point with
// forceAdvanceSliderBreakpoint.
#include "engine/core/Ref.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

class SliderStepTimelineUpdater : public StepTimelineUpdater {
 public:
  engine::Ref<BreakpointStepPoint> breakpoint;

  void advanceTime(float newTime, float dt) override;
  void preview() override { previewSteps(false); }
  // The field is cleared by the next advanceTime.
  void forceAdvanceSliderBreakpoint();
};

}  // namespace vandoly
