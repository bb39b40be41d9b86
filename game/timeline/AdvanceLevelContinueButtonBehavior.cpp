/*
 * Runs the base click handling, then asks the game manager to advance the level in the same call,
 * without a routine.
 */
#include "game/timeline/AdvanceLevelContinueButtonBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformExtensions.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void AdvanceLevelContinueButtonBehavior::handleButtonClicked(engine::Button* button) {
  ContinueButtonBehavior::handleButtonClicked(button);
  GameManager* manager = GameManager::Instance.get();
  // The base handling has already run when this returns early. The level parent is only tested for
  // existence and not passed on.
  if (!manager || !TransformExtensions::findLevelParent(transform())) return;
  manager->handleAdvanceLevel(/*shouldTransition=*/true, /*shouldIncrementLevelIndex=*/true,
                              /*allowShowingRewadUi=*/true, /*showAd=*/true);
}

namespace {

const engine::TypeRegistration<AdvanceLevelContinueButtonBehavior, ContinueButtonBehavior> registration(
    "AdvanceLevelContinueButtonBehavior");

}  // namespace
}  // namespace vandoly
