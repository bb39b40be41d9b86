#include "game/timeline/ForceAdvanceStepPointBreakpoint.h"

#include "game/timeline/BreakpointStepPoint.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

void ForceAdvanceStepPointBreakpoint::onStart() {
  if (!updater) return;
  // A request at another breakpoint is dropped, not kept until the set one is reached.
  if (breakpoint && updater->getBreakpoint() != breakpoint.get()) return;
  updater->forceAdvanceBreakpoint();
}

}  // namespace vandoly
