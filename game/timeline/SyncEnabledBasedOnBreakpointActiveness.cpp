/*
 * Copies the updater's breakpoint state to a component's enabled flag every frame, inverted with
 * reverse.
 */
#include "game/timeline/SyncEnabledBasedOnBreakpointActiveness.h"

#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

void SyncEnabledBasedOnBreakpointActiveness::onUpdate() {
  if (updater && behaviour) behaviour->setEnabled(updater->isBreakpointActive() != reverse);
}

}  // namespace vandoly
