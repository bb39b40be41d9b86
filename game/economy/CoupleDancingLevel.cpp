/*
 * Ties a step level to the couple-dancing pack through the pack's Instance; with no pack,
 * activation installs no interceptor and the level is not skipped.
 */
#include "game/economy/CoupleDancingLevel.h"

#include "game/economy/CoupleDancingLevelPackManager.h"
#include "game/economy/PackAdvert.h"

namespace vandoly {

void CoupleDancingLevel::onActivate() {
  StepRunnerLevel::onActivate();
  CoupleDancingLevelPackManager* pack = CoupleDancingLevelPackManager::Instance.get();
  if (!pack) return;
  pack->markAllowShowingInStore();
  // The callback holds a Ref and tests it, so it does nothing once the level is gone.
  engine::Ref<CoupleDancingLevel> self = this;
  willInterceptCompletion = [self] {
    if (self) self->handleCompleted();
  };
}

// With levelNumberInLevelPack 2, the level plays while the pack's index is 1 and is skipped from 2
// on.
bool CoupleDancingLevel::shouldLevelBeSkipped() {
  const CoupleDancingLevelPackManager* pack = CoupleDancingLevelPackManager::Instance.get();
  return pack && pack->currentLevelIndex >= levelNumberInLevelPack;
}

void CoupleDancingLevel::handleCompleted() {
  if (CoupleDancingLevelPackManager* pack = CoupleDancingLevelPackManager::Instance.get())
    pack->recordAdvertisedLevel(levelNumberInLevelPack);
  PackAdvert::showUnlessIntercepted(*this, SpecialLevelAdUI::SpecialLevelAd::CoupleDancing);
}

}  // namespace vandoly
