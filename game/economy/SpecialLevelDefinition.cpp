/*
 * Hands its model and itself to a created level's SpecialLevel before the base handler runs, and
 * decides when an unlocked level is skipped in looped play.
 */
#include "game/economy/SpecialLevelDefinition.h"

#include "game/economy/SpecialLevel.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void SpecialLevelDefinition::handleLevelInstanceCreated(Level& instance) {
  if (auto* special = instance.object().getComponent<SpecialLevel>()) {
    special->model = model;
    special->definition = this;
  }
  LevelDefinition::handleLevelInstanceCreated(instance);
}

bool SpecialLevelDefinition::shouldLevelBeSkipped() {
  const GameManager* game = GameManager::Instance.get();
  return skipIfPlayed && model && model->wasUnlocked() && game && game->isLevelsLooped();
}

}  // namespace vandoly
