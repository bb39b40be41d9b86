/*
 * Loads the first dinosaur fight with hooks that tie it to this pack. loadFirstDinoLevel stores a
 * customisation on the definition before it asks for the transition, so the level built from that
 * definition carries the pack's completion and restart.
 */
#include "game/economy/DinosLevelPackManager.h"

#include "engine/log/Log.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void DinosLevelPackManager::loadFirstDinoLevel() {
  if (!dinoLevelDefinition || !dinoLevelDefinition->model) {
    engine::Log::error("DinosLevelPackManager on \"" + object().name() +
                       "\": the first dinosaur level needs a definition with a model; nothing loads");
    return;
  }
  DinoFightLevelDefinition& definition = *dinoLevelDefinition;
  definition.model->manager = this;
  // The hooks outlive this call, so they hold references and test them.
  engine::Ref<DinosLevelPackManager> self = this;
  engine::Ref<DinoFightLevelDefinition> target = &definition;
  auto completion = [self, target] {
    if (!self) return;
    // The pack's mark goes in before the unlock: a run stopped between the
    // two saves replays the fight rather than losing the mark.
    self->addExclamationMark();
    self->markAllowShowingInStore();
    if (target && target->model) target->model->markAsUnlocked();
    self->openStore();
  };
  // The definition keeps its customisation, so the reloaded fight gets the same hooks; the pack's
  // own setting decides on the advertisement.
  auto restart = [self, target] {
    GameManager* game = GameManager::Instance.get();
    if (game && self) game->transitionToNextLevel(true, self->showAdWhenAdvancingLevel, target.get(), nullptr);
  };
  definition.levelInstanceCustomizationFunc = [self, completion, restart](Level& instance) {
    if (!self) return;
    self->markAsPackLevel(instance);
    instance.levelIndex = 0;
    instance.willInterceptCompletion = completion;
    instance.willInterceptRestart = restart;
  };
  if (GameManager* game = GameManager::Instance.get()) game->transitionToNextLevel(true, true, &definition, nullptr);
}

}  // namespace vandoly
