/*
 * Compares the game's level index with the required one a single time, in onStart; a gate still
 * closed then is not checked again here.
 */
#include "game/sidegames/LevelGate.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"

namespace vandoly::IdleArcade {
namespace {

const engine::TypeRegistration<LevelGate, engine::Behaviour> registration("LevelGate", [](auto& t) {
  t.field("requiredLevelIndex", &LevelGate::requiredLevelIndex);
});

}  // namespace

bool LevelGate::canPass() const {
  const GameManager* game = GameManager::Instance.get();
  // Inclusive: with requiredLevelIndex 5, level index 5 already passes.
  return game && game->levelIndex >= requiredLevelIndex;
}

void LevelGate::onStart() {
  if (canPass()) engine::destroy(&object());
}

}  // namespace vandoly::IdleArcade
