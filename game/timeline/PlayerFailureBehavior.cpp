#include "game/timeline/PlayerFailureBehavior.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "game/feedback/VibrationManager.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void PlayerFailureBehavior::fail(FailureContext& context) {
  Character* failing = context.player.get();
  if (!failing) return;
  if (Timeline* t = failing->timeline()) failing->dieTime = t->time;
  PlayerCharacter* levelPlayer = failing->levelPlayer();
  if (failing == levelPlayer) {
    VibrationManager::vibrateFailure();
    CharacterTemplates::shakeCamera(failing->effectParent());
    if (!allowRewinding && levelPlayer->updater) levelPlayer->updater->autoplay = false;
  }
  CharacterTemplates::spawnKickEffect(context.position(), context.normal(), failing->effectParent());
}

void PlayerFailureBehavior::setRecoverProgress(PlayerCharacter& player, float progress, float /*recoverDuration*/) {
  if (engine::math::approximately(engine::math::clamp01(progress), 1.0f)) player.recoveryTime = engine::Time::time();
}

}  // namespace vandoly
