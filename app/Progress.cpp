/*
 * Words the state of the game from its global manager instances, without changing them.
 * describeProgress joins what inPlay says of the loaded level to the stored level index and gem
 * count.
 */
#include "app/Progress.h"

#include "game/economy/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIComplete.h"

namespace vandoly {
namespace {

std::string levelName(const GameManager& manager, const Level& level) {
  if (level.isSpecialLevel)
    return "level " + std::to_string(level.levelIndex) + " of the special pack \"" + level.specialLevelPackName + "\"";
  // Not levelIndex, which describeProgress reports as the level the next run starts at.
  return "level " + std::to_string(manager.previouslyLoadedLevelIndex);
}

std::string inPlay(const GameManager& manager) {
  const Level* level = manager.getLoadedLevel();
  // The tests run in order of precedence: a running level change hides a level-complete screen
  // that is still up.
  if (!level) return "between levels";
  if (manager.isLevelChangeRunning()) return "leaving " + levelName(manager, *level);
  if (dynamic_cast<const UIComplete*>(manager.getUi()))
    return "on the level-complete screen of " + levelName(manager, *level);
  return "playing " + levelName(manager, *level);
}

}  // namespace

std::string describeProgress() {
  const GameManager* manager = GameManager::Instance.get();
  if (!manager) return {};
  const CurrencyManager* wallet = CurrencyManager::Instance.get();
  // Without a wallet the count reads as 0 gems.
  return inPlay(*manager) + "; the next run starts at level " + std::to_string(manager->levelIndex) + " with " +
         std::to_string(wallet ? wallet->count : 0) + " gems";
}

}  // namespace vandoly
