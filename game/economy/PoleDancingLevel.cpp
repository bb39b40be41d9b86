/*
 * Lets a completed level advertise its pack while the pack's index is low, and otherwise moves
 * straight to the next level.
 */
#include "game/economy/PoleDancingLevel.h"

#include "game/economy/PackAdvert.h"
#include "game/economy/PoleDancingLevelPackManager.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void PoleDancingLevel::onActivate() {
  StepRunnerLevel::onActivate();
  PoleDancingLevelPackManager* pack = PoleDancingLevelPackManager::Instance.get();
  // Without a pack no hook is installed, and completion is not intercepted.
  if (!pack) return;
  pack->markAllowShowingInStore();
  engine::Ref<PoleDancingLevel> self = this;
  willInterceptCompletion = [self] {
    if (self) self->handleCompleted();
  };
}

void PoleDancingLevel::handleCompleted() {
  PoleDancingLevelPackManager* pack = PoleDancingLevelPackManager::Instance.get();
  // Index 3 still advertises, index 4 goes on to the next level. A pack that has gone since
  // activation also goes on.
  if (!pack || pack->currentLevelIndex > kAdvertisedUpToIndex) {
    if (GameManager* game = GameManager::Instance.get()) game->transitionToNextLevel(true, true, nullptr, nullptr);
    return;
  }
  pack->addExclamationMark();
  PackAdvert::showUnlessIntercepted(*this, SpecialLevelAdUI::SpecialLevelAd::PoleDancing);
}

}  // namespace vandoly
