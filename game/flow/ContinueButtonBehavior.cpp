/*
 * Sends a press either straight to the overridable one-argument action or through the rewarded
 * advertisement, whose callback returns to that same action by way of handleRewardSkipLevel.
 */
#include "game/flow/ContinueButtonBehavior.h"

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {

void ContinueButtonBehavior::handleButtonClicked(engine::Button* button, ContinueButtonType type) {
  if (type != ContinueButtonType::Skip) {
    handleButtonClicked(button);
    return;
  }
  QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
  if (!ads) return;
  // The callback may run long after the press, so it holds Refs and tests `self` before use; a
  // captured raw pointer could not be tested that way.
  engine::Ref<ContinueButtonBehavior> self = this;
  engine::Ref<engine::Button> pressed = button;
  ads->showRewardAd(
      QuorrelAdManager::RewardAdPlacement::SkipLevel,
      [self, pressed] {
        if (self) self->handleRewardSkipLevel(pressed.get());
      },
      nullptr, &transform());
}

void ContinueButtonBehavior::handleButtonClicked(engine::Button* button) {
  GameManager* manager = GameManager::Instance.get();
  if (manager) manager->handleLevelSkipped();
  if (button) button->object().setActive(false);
  // The loaded level is asked for after handleLevelSkipped has run, so the mark goes to whichever
  // level the manager reports at that point.
  if (Level* level = manager ? manager->getLoadedLevel() : nullptr) level->wasContinueButtonUsed = true;
}

void ContinueButtonBehavior::hideAllGuidePointSprites() {
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudSearchDepth)) hud->hideAllGuidePointSprites();
}

namespace {

const engine::TypeRegistration<ContinueButtonBehavior, engine::Behaviour> registration("ContinueButtonBehavior");

}  // namespace
}  // namespace vandoly
