/*
 * On success, vibrates and has the dependent updater refresh its player timeline, by default at
 * the end of the frame.
 */
#include "game/timeline/SwitchPlayerDependentSequence.h"

#include "game/feedback/VibrationManager.h"
#include "game/timeline/PlayerDependentStepTimelineUpdater.h"

namespace vandoly {

void SwitchPlayerDependentSequence::succeed(Character&) {
  VibrationManager::vibrateSuccess();
  startRoutine(doRefresh());
}

engine::Routine SwitchPlayerDependentSequence::doRefresh() {
  if (waitForEndOfFrame) co_await engine::endOfFrame();
  // Checked after the wait, since the updater may have gone meanwhile.
  if (playerDependentUpdater) playerDependentUpdater->refreshPlayerTimeline(keepPreviousTimelineOffset);
}

}  // namespace vandoly
