#pragma once
// The success of a player sequence that hands over to a next one (a new
// player updater): the dependent objects follow the new timeline and, with
// keepPreviousTimelineOffset, continue from where they were.
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/PlayerSuccessBehavior.h"

namespace vandoly {

class PlayerDependentStepTimelineUpdater;

class SwitchPlayerDependentSequence : public PlayerSuccessBehavior {
 public:
  engine::Ref<PlayerDependentStepTimelineUpdater> playerDependentUpdater;
  bool keepPreviousTimelineOffset = true;
  // Lets the new updater take the player over first.
  bool waitForEndOfFrame = true;

  void succeed(Character& player) override;

 private:
  engine::Routine doRefresh();
};

}  // namespace vandoly
