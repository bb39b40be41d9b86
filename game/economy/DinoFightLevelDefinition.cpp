/*
 * Prepares a freshly created fight: passes on the animal pair and level index, installs the
 * restart and completion hooks, then hands over to the base class.
 */
#include "game/economy/DinoFightLevelDefinition.h"

#include "game/economy/DinosLevelPackManager.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void DinoFightLevelDefinition::handleLevelInstanceCreated(Level& instance) {
  if (auto* fight = instance.object().getComponent<DinoFightLevel>()) fight->animals = animals;
  instance.levelIndex = levelIndex;
  engine::Ref<DinoFightLevelDefinition> self = this;
  instance.willInterceptRestart = [self] {
    GameManager* game = GameManager::Instance.get();
    if (game && self) game->transitionToNextLevel(true, false, self.get(), nullptr);
  };
  if (goToStoreOnNoThanksClick) {
    // Built once and reused; it captures nothing and looks up the pack and the game when the fight
    // finishes.
    if (!completionToStore_) {
      completionToStore_ = [] {
        DinosLevelPackManager* pack = DinosLevelPackManager::Instance.get();
        if (pack) {
          pack->addExclamationMark();
          pack->markAllowShowingInStore();
        }
        GameManager* game = GameManager::Instance.get();
        UIStore* store = game ? game->showStoreUi() : nullptr;
        if (store) store->levelPackSelection = UIStore::LevelPackSelection::Dinos;
      };
    }
    instance.willInterceptCompletion = completionToStore_;
  }
  // Called last, so that a pack's customisation overrides the hooks set above.
  SpecialLevelDefinition::handleLevelInstanceCreated(instance);
}

}  // namespace vandoly
