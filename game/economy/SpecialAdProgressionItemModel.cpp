#include "game/economy/SpecialAdProgressionItemModel.h"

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

bool SpecialAdProgressionItemModel::wasShown() const {
  return PersistenceUtils::getBool("SepcialAdLevelShown" + id, false);
}

bool SpecialAdProgressionItemModel::windowContains(int levelIndex) const {
  return levelIndex > levelIndexAtWhichItsUnlocked - numberOfStepsToUnlock &&
         levelIndex <= levelIndexAtWhichItsUnlocked;
}

}  // namespace vandoly
