#include "game/flow/LevelDefinitionList.h"

#include <algorithm>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/common/TransformExtensions.h"
#include "game/economy/SpecialAdProgressionItemLevel.h"
#include "game/economy/UnlockableItemLevel.h"
#include "game/flow/FeatureFlagsV2.h"

namespace vandoly {

using engine::Log;

void LevelDefinitionList::initialize() {
  Log::info("Initializing level definition list: " + object().name());
  levelDefinitions.clear();
  levelOrder.reset();
  unlockableItems.clear();
  lazyInitialized = false;
  lazyInitializeList();
}

const std::vector<engine::Ref<LevelDefinition>>& LevelDefinitionList::getLevels() {
  lazyInitializeList();
  return levelDefinitions;
}

LevelDefinition* LevelDefinitionList::getLevelDefinition(int indexToLoad) {
  lazyInitializeList();
  const int n = getLevelCount();
  if (n == 0) return nullptr;
  int slot = (indexToLoad - 1) % n;  // negative for an index of 0 or below
  if (levelOrder && slot >= 0 && slot < static_cast<int>(levelOrder->size())) slot = (*levelOrder)[slot];
  if (slot < 0 || slot >= n) return nullptr;
  return levelDefinitions[slot].get();
}

Level* LevelDefinitionList::getLevel(int indexToLoad) {
  LevelDefinition* definition = getLevelDefinition(indexToLoad);
  return definition ? definition->getLevelTemplate() : nullptr;
}

void LevelDefinitionList::setLevelOrder(std::vector<int> order) {
  lazyInitializeList();
  levelOrder = std::move(order);
  std::string original = "Original level order:";
  for (int i = 0; i < getLevelCount(); ++i)
    original += "\n" + std::to_string(i) + ". " + levelDefinitions[i]->object().name();
  Log::info(original);
  std::string overriding = "Overriding level order:";
  for (int i = 0; i < getLevelCount(); ++i) {
    LevelDefinition* definition = getLevelDefinition(i + 1);
    overriding += "\n" + std::to_string(i) + ". " + (definition ? definition->object().name() : "none");
  }
  Log::info(overriding);
}

void LevelDefinitionList::lazyInitializeList() {
  Log::info("lazyInitializeList levelDefinitions.Count= " + std::to_string(levelDefinitions.size()));
  if (!levelDefinitions.empty() && lazyInitialized) return;
  lazyInitialized = true;
  levelDefinitions.clear();
  for (LevelDefinition* definition : TransformExtensions::findAll<LevelDefinition>(transform(), 1))
    levelDefinitions.emplace_back(definition);
  Log::info("lazyInitializeList " + std::to_string(levelDefinitions.size()));
  applyRemoteExclusions();
  for (size_t k = 0; k < levelDefinitions.size(); ++k) levelDefinitions[k]->levelIndex = static_cast<int>(k) + 1;
  registerUnlockableItems();
  registerSpecialAdProgressionItems();
}

// Exclusions name positions of the authored list, so they are tested against
// the positions as found, not as they shift while removing.
void LevelDefinitionList::applyRemoteExclusions() {
  FeatureFlagsV2* remote = FeatureFlagsV2::Instance.get();
  if (!remote || !remote->isAnyLevelExcluded()) return;
  std::vector<engine::Ref<LevelDefinition>> kept;
  for (size_t p = 1; p <= levelDefinitions.size(); ++p)
    if (!remote->isLevelExcluded(static_cast<int>(p))) kept.push_back(levelDefinitions[p - 1]);
  levelDefinitions = std::move(kept);
}

// A marker records the 1-based index of the level before it and the number
// of positions back to the previous marker (capped at 5); a marker on the
// first definition has no level before it and is not registered.
void LevelDefinitionList::registerUnlockableItems() {
  int sincePrevious = 0;
  for (size_t k = 0; k < levelDefinitions.size(); ++k) {
    auto* marker = levelDefinitions[k]->object().getComponent<UnlockableItemLevel>();
    UnlockableItemModel* model = marker ? marker->unlockableItem.get() : nullptr;
    if (model && sincePrevious > 0) {
      unlockableItems.emplace_back(model);
      model->levelIndexAtWhichItsUnlocked = static_cast<int>(k);
      model->numberOfStepsToUnlock = std::min(5, sincePrevious);
      sincePrevious = 1;
    } else {
      ++sincePrevious;
    }
  }
}

// The window counts the positions since the previous marker, the marker's own
// included, capped at the model's maxStepCount.
void LevelDefinitionList::registerSpecialAdProgressionItems() {
  int window = 0;
  for (size_t k = 0; k < levelDefinitions.size(); ++k) {
    ++window;
    auto* marker = levelDefinitions[k]->object().getComponent<SpecialAdProgressionItemLevel>();
    SpecialAdProgressionItemModel* model = marker ? marker->progressionItem.get() : nullptr;
    if (!model) continue;
    specialAdProgressionItems.emplace_back(model);
    model->numberOfSkippedSteps = 0;
    model->levelIndexAtWhichItsUnlocked = static_cast<int>(k);
    model->numberOfStepsToUnlock = std::min(model->maxStepCount, window);
    window = 0;
  }
}

namespace {

const engine::TypeRegistration<LevelDefinitionList, Generator> registration("LevelDefinitionList");

}  // namespace
}  // namespace vandoly
