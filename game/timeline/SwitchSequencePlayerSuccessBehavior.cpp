/*
 * On success, makes the configured next player the level's player and activates the object of that
 * player's updater.
 */
#include "game/timeline/SwitchSequencePlayerSuccessBehavior.h"

#include "engine/core/SceneObject.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

void SwitchSequencePlayerSuccessBehavior::succeed(Character& current) {
  if (!player) return;
  // The level switches players before the new updater's object is activated.
  if (StepRunnerLevel* level = current.enclosingLevel()) level->setPlayer(player.get());
  if (StepTimelineUpdater* updater = player->updater.get()) updater->object().setActive(true);
}

}  // namespace vandoly
