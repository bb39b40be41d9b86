/*
 * Builds a pack's definitions from its own copy of the level list, keeps the pack's stored flags,
 * and asks GameManager to start or leave its levels. initialize() works in a fixed order: copy the
 * list, form the keys, load the flags, fill `definitions`, then call initializeDefinitions(),
 * where a derived pack attaches its handlers. Flags change in memory first and go out through the
 * virtual saveState(), so a derived pack can add values to the same flush. The helpers at the end
 * are the parts from which derived packs build their level handlers.
 */
#include "game/economy/SpecialLevelPackManager.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/economy/SpecialLevelDefinition.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelDefinitionList.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly {

using engine::Preferences;

// Returns null when no live manager has this selection, so callers must check. If two live packs
// share a selection, the one activated later is never found here.
SpecialLevelPackManager* SpecialLevelPackManager::getLevelPackManager(UIStore::LevelPackSelection selection) {
  for (const auto& manager : allManagers)
    if (manager && manager->storeSelection == selection) return manager.get();
  return nullptr;
}

void SpecialLevelPackManager::onActivate() {
  // Dead references go first, so scene reloads don't make the list grow; the search below keeps a
  // manager that is activated again from being listed twice.
  std::erase_if(allManagers, [](const auto& manager) { return !manager; });
  if (std::find(allManagers.begin(), allManagers.end(), this) == allManagers.end()) allManagers.emplace_back(this);
}

void SpecialLevelPackManager::initialize() {
  LevelDefinitionList* instance = nullptr;
  if (levelDefinitionList) {
    engine::SceneObject* copy = engine::instantiate(levelDefinitionList->object(), engine::Vec3(0.0f),
                                                    engine::Quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
    instance = copy ? copy->getComponent<LevelDefinitionList>() : nullptr;
  }
  // The field now names the copy, or null if there was no list or the copy lacks the component.
  // The pack then has no definitions, but its keys and flags are still set up.
  levelDefinitionList = instance;
  if (instance) instance->initialize();

  // The keys must be formed before loadState() reads through them. Packs with the same name would
  // share their flags, and a renamed pack starts again from the defaults.
  everShowedExclamationMarkNotificationPrefKey = name + "EverShowedExclamationMark";
  exclamationMarkNotificationPrefKey = name + "ExclamationMark";
  allowShowingInStorePrefKey = name + "AllowShowingInStore";
  loadState();

  definitions.clear();
  const int entries = instance ? instance->getLevelCount() : 0;
  if (instance) {
    // Entries that are not special definitions are left out and later ones move up: from special,
    // other, special, the last becomes pack level 1, and the two counts logged below are 3 and 2.
    for (const auto& entry : instance->getLevels()) {
      auto* definition = dynamic_cast<SpecialLevelDefinition*>(entry.get());
      if (!definition) continue;
      if (definition->model) definition->model->manager = this;
      definitions.emplace_back(definition);
    }
  }
  engine::Log::info("SpecialLevelPackManager: Level definitions: " + std::to_string(entries));
  engine::Log::info("SpecialLevelPackManager: Definitions: " + std::to_string(definitions.size()));
  initializeDefinitions();
}

void SpecialLevelPackManager::loadState() {
  // Just a stored 1 counts as a mark; a missing key or another number reads as no mark.
  exclamationMark = Preferences::getInt(exclamationMarkNotificationPrefKey, 0) == 1;
  everShowedExclamationMark = PersistenceUtils::getBool(everShowedExclamationMarkNotificationPrefKey, false);
  allowShowingInStore = PersistenceUtils::getBool(allowShowingInStorePrefKey, allowShowingInStore);
}

// Writes all three flags whichever one changed, so the first save also stores allowShowingInStore,
// and from then on a new editor default has no effect for that player.
void SpecialLevelPackManager::saveState() {
  Preferences::setInt(exclamationMarkNotificationPrefKey, PersistenceUtils::boolToInt(exclamationMark));
  PersistenceUtils::setBool(everShowedExclamationMarkNotificationPrefKey, everShowedExclamationMark);
  PersistenceUtils::setBool(allowShowingInStorePrefKey, allowShowingInStore);
  Preferences::save();
}

void SpecialLevelPackManager::addExclamationMark() {
  if (exclamationMark) return;
  exclamationMark = true;
  // This stays true afterwards: clearExclamationMark() resets the current mark but not the record
  // that there was one.
  everShowedExclamationMark = true;
  saveState();
}

void SpecialLevelPackManager::clearExclamationMark() {
  if (!exclamationMark) return;
  exclamationMark = false;
  saveState();
}

void SpecialLevelPackManager::markAllowShowingInStore() {
  allowShowingInStore = true;
  saveState();
}

void SpecialLevelPackManager::handleAdvertiseLevel(SpecialAdProgressionItemModel& model) {
  clearExclamationMark();
  model.markAsShown();
}

void SpecialLevelPackManager::loadLevel(SpecialAdProgressionItemModel& model) {
  SpecialLevelDefinition* found = nullptr;
  // Models are matched by address, not by id, so the caller must pass the very object the
  // definition points to. The loop runs on after a match, so the last of several matches wins.
  for (const auto& definition : definitions)
    if (definition && definition->model == &model) found = definition.get();
  if (!found) {
    engine::Log::error("Critical error: level definition not found for model " + model.id);
    return;
  }
  if (GameManager* game = GameManager::Instance.get()) game->transitionToNextLevel(true, true, found, nullptr);
}

void SpecialLevelPackManager::markAsPackLevel(Level& instance) {
  instance.isSpecialLevel = true;
  instance.specialLevelPackName = name;
  instance.specialLevelPackManager = this;
}

// The returned handler is kept by the level and may outlive the pack, so it holds weak references
// and does nothing once the pack is gone. showAdWhenAdvancingLevel is read when the handler runs,
// not when it is made.
std::function<void()> SpecialLevelPackManager::restartHandler(SpecialLevelDefinition& definition) {
  engine::Ref<SpecialLevelPackManager> self = this;
  engine::Ref<SpecialLevelDefinition> target = &definition;
  return [self, target] {
    GameManager* game = GameManager::Instance.get();
    if (game && self) game->transitionToNextLevel(true, self->showAdWhenAdvancingLevel, target.get(), nullptr);
  };
}

void SpecialLevelPackManager::openStore() {
  GameManager* game = GameManager::Instance.get();
  if (!game) return;
  // The selection is set on the screen that showStoreUi() returns, so it can be made only after
  // the store has been opened.
  if (UIStore* store = game->showStoreUi()) store->levelPackSelection = storeSelection;
}

void SpecialLevelPackManager::returnToMainSequence() {
  if (GameManager* game = GameManager::Instance.get()) game->transitionToNextLevel(true, true, nullptr, nullptr);
}

}  // namespace vandoly
