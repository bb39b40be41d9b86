/*
 * Runs the level-complete screen. Its start first settles the level index and whether gems may be
 * earned, then lets the base class go on to the award. The click handlers hand over to
 * GameManager, and they depend on levelIndexIncremented to know whether this screen changed the
 * index.
 */
#include "game/ui/BlendShapeCompleteUI.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/CompletionUICustomization.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/flow/GameManager.h"

namespace vandoly {

namespace {

void setActive(const engine::Ref<engine::Button>& button, bool active) {
  if (button) button->object().setActive(active);
}

}  // namespace

void BlendShapeCompleteUI::onStart() {
  // The award runs in UIComplete's start routine up to its first wait, that
  // is within this batch, after the index has moved on.
  engine::Preferences::batch([this] {
    // Has to come before the base start, because it decides allowAddingCurrency, which the award
    // depends on.
    setUp();
    UIComplete::onStart();
  });
}

void BlendShapeCompleteUI::setUp() {
  GameManager* manager = GameManager::Instance.get();
  Level* level = manager ? manager->getLoadedLevel() : nullptr;
  const FeatureFlags* flags = FeatureFlags::Instance.get();

  // Read before incrementLevelIndex() below, since that call may change the answer.
  const bool replay = manager && manager->wasLevelIndexDecrementedSinceLastIncrement;
  levelIndexIncremented = manager && manager->incrementLevelIndex();
  // Gems are only ever switched off here, so a screen set up in content to give none stays that
  // way.
  if (!levelIndexIncremented || replay) allowAddingCurrency = false;
  if (!(flags && flags->showReplayButton)) setActive(replayButton, false);

  // These defaults come before the customization, so whatever the level changes has the last word.
  if (exitButtonPanel) exitButtonPanel->setActive(false);
  setActive(continueButton, true);
  setActive(claimButton, false);
  if (level) {
    auto* customization = level->object().getComponent<CompletionUICustomization>();
    if (customization && customization->enabled()) customization->customize(*this);
  }
  if (levelIndexText && level) levelIndexText->setText(std::to_string(level->levelIndex));
  const FeatureFlagsV2* flagsV2 = FeatureFlagsV2::Instance.get();
  // The slow-motion buttons are only switched on here; without the flag they keep the state they
  // have in content.
  if (flagsV2 && flagsV2->slowMoButtons.enabled()) {
    if (forward) forward->object().setActive(true);
    if (backward) backward->object().setActive(true);
  }
}

void BlendShapeCompleteUI::handleAdvanceLevelClick() {
  if (!canAdvance()) return;
  if (GameManager* manager = GameManager::Instance.get()) manager->handleAdvanceLevel(true, false, true, showAdOnEnd());
  // Makes canAdvance() fail from now on, so a second click cannot advance another level.
  inputEnabled = false;
}

void BlendShapeCompleteUI::handleClaimUnlockableLevelClick() {
  if (!acceptClick()) return;
  if (GameManager* manager = GameManager::Instance.get()) manager->handleAdvanceLevel(true, false, true, showAdOnEnd());
}

void BlendShapeCompleteUI::handleRestartGameAfterSuccessClick() {
  if (!inputEnabled) return;
  GameManager* manager = GameManager::Instance.get();
  // Takes back only what this screen added. If the start moved the index from 7 to 8, it returns
  // to 7 before the restart; if it was never moved, it is left alone.
  if (levelIndexIncremented && manager) manager->decrementLevelIndex();
  UIComplete::handleRestartGameAfterSuccessClick();
}

void BlendShapeCompleteUI::handleExitClick() {
  if (GameManager* manager = GameManager::Instance.get()) manager->transitionToNextLevel(true, true, nullptr, nullptr);
}

// The promo object is held by GameManager rather than by this screen, so it does not vanish with
// the screen; both deactivation and hideAndDestroy() hide it explicitly.
void BlendShapeCompleteUI::setCrossPromoVisible(bool visible) {
  GameManager* manager = GameManager::Instance.get();
  if (manager && manager->crossPromo) manager->crossPromo->setActive(visible);
}

void BlendShapeCompleteUI::hideAndDestroy(float duration) {
  allowShowCrossPromo = false;
  setCrossPromoVisible(false);
  UIComplete::hideAndDestroy(duration);
}

namespace {

const engine::TypeRegistration<BlendShapeCompleteUI, UIComplete> registration("BlendShapeCompleteUI", [](auto& t) {
  t.field("continueButton", &BlendShapeCompleteUI::continueButton)
      .field("claimButton", &BlendShapeCompleteUI::claimButton)
      .field("replayButton", &BlendShapeCompleteUI::replayButton)
      .field("exitButtonPanel", &BlendShapeCompleteUI::exitButtonPanel)
      .field("allowShowCrossPromo", &BlendShapeCompleteUI::allowShowCrossPromo)
      .field("currencyPanel", &BlendShapeCompleteUI::currencyPanel)
      .field("safeArea", &BlendShapeCompleteUI::safeArea)
      .field("crossPromoTemplate", &BlendShapeCompleteUI::crossPromoTemplate)
      .field("levelIndexText", &BlendShapeCompleteUI::levelIndexText)
      .field("forward", &BlendShapeCompleteUI::forward)
      .field("backward", &BlendShapeCompleteUI::backward)
      .operation("handleClaimUnlockableLevelClick", &BlendShapeCompleteUI::handleClaimUnlockableLevelClick)
      .operation("handleExitClick", &BlendShapeCompleteUI::handleExitClick);
});

}  // namespace
}  // namespace vandoly
