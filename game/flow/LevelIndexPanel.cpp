/*
 * Decides once, at start, whether the level-number label shows and with which number.
 */
#include "game/flow/LevelIndexPanel.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void LevelIndexPanel::onStart() {
  const GameManager* manager = GameManager::Instance.get();
  const Level* level = manager ? manager->getLoadedLevel() : nullptr;
  if (!level || level->isSpecialLevel || level->isSpecial() || level->specialLevelPackManager || level->willInterceptCompletion) {
    object().setActive(false);
    return;
  }
  // In a list of 10 without an order override, the 13th level played is the entry at position 3:
  // looped play shows 13, not 3.
  const int shown = manager->isLevelsLooped() ? manager->levelIndex : level->levelIndex;
  if (text) text->setText("Level " + std::to_string(shown));
}

namespace {

const engine::TypeRegistration<LevelIndexPanel, engine::Behaviour> registration(
    "LevelIndexPanel", [](auto& t) { t.field("text", &LevelIndexPanel::text); });

}  // namespace
}  // namespace vandoly
