/*
 * Moves the sequence's playhead until a draggable step point catches it, then hands time over to
 * that point until it reports itself finished.
 */
#include "game/timeline/SliderStepTimelineUpdater.h"

#include "game/timeline/DraggableStepPoint.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void SliderStepTimelineUpdater::advanceTime(float newTime, float dt) {
  const float d = sequenceDuration();
  if (breakpoint) {
    // Times come in normalised and the points work in sequence time, hence the factor d. The point
    // places the playhead itself, so the normal setTime below is skipped, also on the call that
    // releases it.
    if (breakpoint->tryAdvanceBreakpoint(d * newTime, d * dt)) breakpoint = nullptr;
    return;
  }
  // Only forward movement can activate a point; the first one that accepts wins.
  if (dt > 0.0f && stepSequence)
    for (const auto& point : stepSequence->draggableStepPointsOfChain())
      if (point && point->tryActivate(d * newTime)) {
        breakpoint = point.get();
        return;
      }
  if (Timeline* playhead = timeline()) playhead->setTime(newTime, true, false);
}

void SliderStepTimelineUpdater::forceAdvanceSliderBreakpoint() {
  if (breakpoint) breakpoint->forceDeactivate();
}

}  // namespace vandoly
