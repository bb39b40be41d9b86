/*
 * Reaches the player through the level of whichever character succeeded, and does nothing when
 * there is no player or updater.
 */
#include "game/timeline/ForceAdvanceBreakpointSuccessBehavior.h"

#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

void ForceAdvanceBreakpointSuccessBehavior::succeed(Character& character) {
  PlayerCharacter* player = character.levelPlayer();
  if (StepTimelineUpdater* updater = player ? player->updater.get() : nullptr) updater->forceAdvanceBreakpoint();
}

}  // namespace vandoly
