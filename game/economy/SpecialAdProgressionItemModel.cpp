#include "game/economy/SpecialAdProgressionItemModel.h"

#include "engine/services/PreferenceStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelDefinitionList.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly {

SpecialAdProgressionItemModel* SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression() {
  GameManager* manager = GameManager::Instance.get();
  if (!manager || manager->isSpecialLevelLoaded() || manager->isLevelsLooped()) return nullptr;
  LevelDefinitionList* levels = manager->getLevels();
  if (!levels) return nullptr;
  for (auto& item : levels->specialAdProgressionItems)
    if (item && item->windowContains(manager->levelIndex)) return item.get();
  return nullptr;
}

std::string SpecialAdProgressionItemModel::shownKey() const {
  return "SepcialAdLevelShown" + id + (indexed ? "0" : "");
}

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
  return levelIndex > levelIndexAtWhichItsUnlocked - numberOfStepsToUnlock &&
         levelIndex <= levelIndexAtWhichItsUnlocked;
}

}  // namespace vandoly
