/*
 * Starts the finish as a routine, so beginSuccess returns at once and the level's success follows
 * after the delay.
 */
#include "game/timeline/FinishingSuccessBehavior.h"

#include <algorithm>

#include "game/common/TransformUtils.h"
#include "game/feedback/VibrationManager.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

void FinishingSuccessBehavior::beginSuccess(Character& player) {
  VibrationManager::vibrateSuccess();
  if (finishLevel) startRoutine(doFinishLevel());
  if (StepTimelineUpdater* updater = player.updater.get()) {
    updater->autoplay = false;
    updater->autoplayWhenTouchDown = false;
  }
}

engine::Routine FinishingSuccessBehavior::doFinishLevel() {
  StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  // A delay of 0.3 becomes 1.0 here and stays 0.3 on a runner level; the raised value is stored in
  // the field itself.
  if (level && !level->runner) finishDelay = std::max(finishDelay, kMinFinishDelay);
  // Held across the wait and tested again, since the level can be gone by then.
  engine::Ref<StepRunnerLevel> levelRef = level;
  co_await engine::waitSeconds(finishDelay);
  if (levelRef) levelRef->finishLevelWithSuccess();
}

}  // namespace vandoly
