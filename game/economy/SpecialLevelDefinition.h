#pragma once
// A level-list entry of a special level: a pack's level, or a special level
// placed in the main list. Its model is the level's progression and unlock
// record; a level carrying a SpecialLevel gets the model and this definition
// as it is created.
#include "engine/core/Ref.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/flow/LevelDefinition.h"

namespace vandoly {

class SpecialLevelDefinition : public LevelDefinition {
 public:
  engine::Ref<SpecialAdProgressionItemModel> model;  // optional
  bool goToStoreOnNoThanksClick = false;             // the intro's no thanks opens the store instead of skipping
  // Skipped in later passes over the main sequence once the model is
  // unlocked. Not on the first pass: a claimed level that has not been
  // played yet (the run stopped after the claim) still waits for the player.
  bool skipIfPlayed = false;
  bool requiresRvAtStart = false;

  void handleLevelInstanceCreated(Level& instance) override;
  bool shouldLevelBeSkipped() override;
};

}  // namespace vandoly
