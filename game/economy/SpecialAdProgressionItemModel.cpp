/*
 * Turns level indices into progress through an unlock window and keeps the shown and unlocked
 * flags in persistent storage. The window ends at levelIndexAtWhichItsUnlocked and is stepCount()
 * levels long; the lookup, the percentages and the step index are built on those two values. The
 * from and to percentages add the boosted steps to the main index, so a boost shows without
 * another level being played.
 */
#include "game/economy/SpecialAdProgressionItemModel.h"

#include <algorithm>

#include "engine/services/PreferenceStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelDefinitionList.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly {

namespace {

int mainLevelIndex() {
  const GameManager* manager = GameManager::Instance.get();
  return manager ? manager->levelIndex : 1;
}

}  // namespace

// The window is looked up by the level just played: the main index has
// already moved past it when the level-complete screen asks.
SpecialAdProgressionItemModel* SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression() {
  GameManager* manager = GameManager::Instance.get();
  if (!manager || manager->isSpecialLevelLoaded() || manager->isLevelsLooped()) return nullptr;
  const Level* level = manager->getLoadedLevel();
  LevelDefinitionList* levels = manager->getLevels();
  if (!level || !levels) return nullptr;
  for (auto& item : levels->specialAdProgressionItems)
    if (item && item->windowContains(level->levelIndex)) return item.get();
  return nullptr;
}

// With a window of 4 steps ending at level 10, level 6 gives 0, level 7 gives 0.25 and level 10
// gives 1. Later levels stay at 1 because the index is capped at the last one.
float SpecialAdProgressionItemModel::getCompletionPercentgageForLevelIndex(int levelIndex) const {
  const int last = levelIndexAtWhichItsUnlocked;
  const int steps = stepCount();
  if (levelIndex < last - steps + 1) return 0.0f;
  return static_cast<float>(std::min(last, levelIndex) + steps - last) / static_cast<float>(steps);
}

float SpecialAdProgressionItemModel::getToCompletionPercentage() const {
  return getCompletionPercentgageForLevelIndex(mainLevelIndex() + numberOfSkippedSteps - 1);
}

// Starts one level before the target of getToCompletionPercentage(). When that is the last level
// itself, it steps back once more so the bar does not start full: last level 10 and main index 12
// begin from level 9.
float SpecialAdProgressionItemModel::getFromCompletionPercentage() const {
  const int from = mainLevelIndex() + numberOfSkippedSteps - 2;
  return getCompletionPercentgageForLevelIndex(from >= levelIndexAtWhichItsUnlocked ? from - 1 : from);
}

int SpecialAdProgressionItemModel::getProgressionStepIndexForLevelIndex(int levelIndex) const {
  return windowContains(levelIndex) ? levelIndex - (levelIndexAtWhichItsUnlocked - stepCount() + 1) : 0;
}

std::string SpecialAdProgressionItemModel::getSprite() const {
  if (progressionSprites.empty()) return {};
  return getSprite(getProgressionStepIndexForLevelIndex(mainLevelIndex()));
}

// Wraps in both directions: with 4 sprites, 5 picks entry 1 and -1 picks entry 3.
std::string SpecialAdProgressionItemModel::getSprite(int spriteIndex) const {
  if (progressionSprites.empty()) return {};
  const int count = static_cast<int>(progressionSprites.size());
  return progressionSprites[static_cast<size_t>(((spriteIndex % count) + count) % count)];
}

std::string SpecialAdProgressionItemModel::shownKey() const {
  return "SepcialAdLevelShown" + id + (indexed ? "0" : "");
}

// A negative index adds no suffix, so on an indexed model the call without an index uses a
// different flag from index 0.
std::string SpecialAdProgressionItemModel::playedKey(int index) const {
  return "SepcialAdLevelPlayed" + id + (indexed && index >= 0 ? std::to_string(index) : "");
}

bool SpecialAdProgressionItemModel::wasShown() const { return PersistenceUtils::getBool(shownKey(), false); }

void SpecialAdProgressionItemModel::markAsShown() {
  PersistenceUtils::setBool(shownKey(), true);
  engine::Preferences::save();
}

bool SpecialAdProgressionItemModel::wasUnlocked(int index) const {
  return PersistenceUtils::getBool(playedKey(index), false);
}

void SpecialAdProgressionItemModel::markAsUnlocked(int index) {
  PersistenceUtils::setBool(playedKey(index), true);
  engine::Preferences::save();
}

bool SpecialAdProgressionItemModel::windowContains(int levelIndex) const {
  return levelIndex > levelIndexAtWhichItsUnlocked - stepCount() &&
         levelIndex <= levelIndexAtWhichItsUnlocked;
}

}  // namespace vandoly
