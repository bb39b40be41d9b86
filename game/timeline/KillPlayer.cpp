/*
 * On start, finds the StepRunnerLevel above this object and makes its player die, with that player
 * in the failure context; without either, nothing happens.
 */
#include "game/timeline/KillPlayer.h"

#include "game/common/TransformUtils.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void KillPlayer::onStart() {
  StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  PlayerCharacter* player = level ? level->player.get() : nullptr;
  if (!player) return;
  FailureContext context;
  context.player = player;
  player->die(std::move(context));
}

}  // namespace vandoly
