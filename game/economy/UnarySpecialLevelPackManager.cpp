/*
 * Gives each pack level a completion handler that unlocks its own model and a restart handler that
 * reloads it. The handlers reach a level through the customisation function of its definition,
 * which runs for each new instance.
 */
#include "game/economy/UnarySpecialLevelPackManager.h"

#include "game/economy/SpecialLevelDefinition.h"

namespace vandoly {

void UnarySpecialLevelPackManager::initializeDefinitions() {
  for (int i = 0; i < static_cast<int>(definitions.size()); ++i) {
    SpecialLevelDefinition* definition = definitions[i].get();
    if (!definition) continue;
    engine::Ref<UnarySpecialLevelPackManager> self = this;
    auto completion = completionHandler(i);
    auto restart = restartHandler(*definition);
    // If the pack is gone when an instance is made, the level keeps its ordinary completion and
    // restart.
    definition->levelInstanceCustomizationFunc = [self, completion, restart](Level& instance) {
      if (!self) return;
      self->markAsPackLevel(instance);
      instance.willInterceptCompletion = completion;
      instance.willInterceptRestart = restart;
    };
  }
}

std::function<void()> UnarySpecialLevelPackManager::completionHandler(int position) {
  engine::Ref<UnarySpecialLevelPackManager> self = this;
  engine::Ref<SpecialLevelDefinition> definition = definitions[position];
  return [self, definition, position] {
    if (!self) return;
    // `position` counts from 0, so the first pack level passes 0. The unlock is made before the
    // store opens or the next level is requested.
    if (definition && definition->model) definition->model->markAsUnlocked(position);
    if (self->goToStoreOnCompletion)
      self->openStore();
    else
      returnToMainSequence();
  };
}

}  // namespace vandoly
