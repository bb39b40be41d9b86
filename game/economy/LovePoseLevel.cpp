/*
 * Hooks the level's completion so that it records the pack's progress and then hands over to
 * PackAdvert, and skips the level once the pack has reached its number.
 */
#include "game/economy/LovePoseLevel.h"

#include "game/economy/LovePosesLevelPackManager.h"
#include "game/economy/PackAdvert.h"

namespace vandoly {

void LovePoseLevel::onActivate() {
  StepRunnerLevel::onActivate();
  LovePosesLevelPackManager* pack = LovePosesLevelPackManager::Instance.get();
  // Without a pack the hook is not installed.
  if (!pack) return;
  pack->markAllowShowingInStore();
  engine::Ref<LovePoseLevel> self = this;
  willInterceptCompletion = [self] {
    if (self) self->handleCompleted();
  };
}

bool LovePoseLevel::shouldLevelBeSkipped() {
  const LovePosesLevelPackManager* pack = LovePosesLevelPackManager::Instance.get();
  // With levelNumberInLevelPack 2, a pack index of 1 still plays the level and an index of 2 skips
  // it.
  return pack && pack->currentLevelIndex >= levelNumberInLevelPack;
}

void LovePoseLevel::handleCompleted() {
  if (LovePosesLevelPackManager* pack = LovePosesLevelPackManager::Instance.get())
    pack->recordAdvertisedLevel(levelNumberInLevelPack);
  PackAdvert::showUnlessIntercepted(*this, SpecialLevelAdUI::SpecialLevelAd::LovePoses);
}

}  // namespace vandoly
