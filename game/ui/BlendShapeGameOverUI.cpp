/*
 * Runs the screen shown after a failed level. The start decides whether the exit is offered and
 * lets the level adjust the screen before the base class starts. Skipping goes through a rewarded
 * advertisement whose callback advances the level, while the exit goes straight to GameManager.
 */
#include "game/ui/BlendShapeGameOverUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/LocalizedStringBinder.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/FailUICustomization.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void BlendShapeGameOverUI::onStart() {
  GameManager* manager = GameManager::Instance.get();
  const QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
  // The panel is set either way, so its state in content does not matter. A missing manager or
  // advertisement service counts as no exit.
  if (exitButtonPanel)
    exitButtonPanel->setActive(manager && manager->isSpecialLevelLoaded() && ads && !ads->isOffline());
  if (Level* level = manager ? manager->getLoadedLevel() : nullptr) {
    // Runs after the exit panel is set, so the level's customization can still override it.
    if (auto* customization = level->object().getComponent<FailUICustomization>()) customization->customize(*this);
  }
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play("Fail");
  UIManager::onStart();
}

void BlendShapeGameOverUI::handleSkipButtonClicked() {
  if (!skipButton) return;
  // Switched off before the advertisement is requested, so repeated clicks cannot request several.
  skipButton->interactable = false;
  QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
  if (!ads) {
    engine::Log::warning("BlendShapeGameOverUI: no advertisement service to skip the level with");
    return;
  }
  // The reward may arrive after this screen is gone, so the callback holds a reference it can test
  // instead of a bare this.
  engine::Ref<BlendShapeGameOverUI> self = this;
  ads->showRewardAd(
      QuorrelAdManager::RewardAdPlacement::SkipLevel,
      [self] {
        if (self) self->handleSkipRewardGranted();
      },
      nullptr, &skipButton->transform());
}

void BlendShapeGameOverUI::handleSkipRewardGranted() {
  GameManager* manager = GameManager::Instance.get();
  if (!manager) return;
  // The skip is reported before advancing, while the skipped level is still the current one.
  manager->handleLevelSkipped();
  manager->handleAdvanceLevel(true, true, false, false);
}

void BlendShapeGameOverUI::handleExitClick() {
  if (GameManager* manager = GameManager::Instance.get()) manager->transitionToNextLevel(true, true, nullptr, nullptr);
}

void BlendShapeGameOverUI::setSubtitle(const engine::LocalizedString& localizedString, const std::string& fallback) {
  if (!titleText) return;
  // The fallback first: a string with no entry (a key id below 1) delivers nothing.
  titleText->setText(fallback);
  // Without a binder on the text object, the fallback simply stays as the title.
  if (auto* binder = titleText->object().getComponent<engine::LocalizedStringBinder>()) {
    binder->setEnabled(true);
    binder->setLocalizedString(localizedString);
  }
}

namespace {

const engine::TypeRegistration<BlendShapeGameOverUI, UIManager> registration("BlendShapeGameOverUI", [](auto& t) {
  t.field("skipButton", &BlendShapeGameOverUI::skipButton)
      .field("tryAgainButton", &BlendShapeGameOverUI::tryAgainButton)
      .field("exitButtonPanel", &BlendShapeGameOverUI::exitButtonPanel)
      .field("titleText", &BlendShapeGameOverUI::titleText)
      .operation("handleSkipButtonClicked", &BlendShapeGameOverUI::handleSkipButtonClicked)
      .operation("handleExitClick", &BlendShapeGameOverUI::handleExitClick);
});

}  // namespace
}  // namespace vandoly
