/*
 * Picks what follows a completed pack level: an intercepted progression, the advert screen or the
 * next level.
 */
#include "game/economy/PackAdvert.h"

#include "game/flow/GameManager.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void PackAdvert::showUnlessIntercepted(StepRunnerLevel& level, SpecialLevelAdUI::SpecialLevelAd advert) {
  if (level.tryInterceptSpecialAdLevelAdvancement()) return;
  GameManager* game = GameManager::Instance.get();
  if (!game) return;
  // A null screen means no advert can open, so the game advances instead.
  if (SpecialLevelAdUI* screen = game->showSpecialLevelPackAdUi())
    screen->specialLevelAd = advert;
  else
    game->transitionToNextLevel(true, true, nullptr, nullptr);
}

}  // namespace vandoly
