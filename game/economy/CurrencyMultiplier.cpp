/*
 * Turns the position of a sweeping marker into a gem factor and pays the player by it. onUpdate
 * keeps currentMulitplierIndex in step with the marker; a claim stops the sweep and shows the
 * advertisement, whose reward callback credits the wallet before advance plays the count-up.
 * inputEnabled and advanced guard the buttons, and ui has the last word on whether a click counts.
 * The reward, the closed advertisement and the no-thanks button all lead to the screen's
 * handleAdvanceLevelClick.
 */
#include "game/economy/CurrencyMultiplier.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/ui/BlendShapeCompleteUI.h"
#include "game/ui/UIUtils.h"

namespace vandoly {

namespace {

void shiftUp(engine::RectTransform* rect, float by) {
  if (!rect) return;
  engine::Vec2 at = rect->anchoredPosition();
  at.y += by;
  rect->setAnchoredPosition(at);
}

}  // namespace

void CurrencyMultiplier::onCreate() {
  ui = object().getComponentInParent<BlendShapeCompleteUI>();
  if (claimButton) claimButtonText = claimButton->getComponentInChildren<engine::Text>(false);
  startSweep();
  for (auto& rect : objectsToMoveUp) shiftUp(rect.get(), 100.0f);
  shiftUp(title.get(), 50.0f);
}

void CurrencyMultiplier::startSweep() {
  const auto* own = object().getComponent<engine::RectTransform>();
  if (!arrow || !own) return;
  // A bar 500 wide gives a half width of 225, so the marker runs between 225 and -225 about the
  // centre.
  const float half = kSweepWidthFraction * own->rect().width / 2.0f;
  auto& sweep = engine::Tweens::sequence();
  // OutSine slows the marker into each end and InSine speeds it back to the centre, so the four
  // one-second legs join into one smooth swing, fastest over the centre slot.
  sweep.append(engine::UiTweens::anchorPosX(*arrow, half, kSweepLegSeconds).setEase(engine::Ease::OutSine))
      .append(engine::UiTweens::anchorPosX(*arrow, 0.0f, kSweepLegSeconds).setEase(engine::Ease::InSine))
      .append(engine::UiTweens::anchorPosX(*arrow, -half, kSweepLegSeconds).setEase(engine::Ease::OutSine))
      .append(engine::UiTweens::anchorPosX(*arrow, 0.0f, kSweepLegSeconds).setEase(engine::Ease::InSine));
  sweep.setLoops(-1);
  sweep.setTarget(this);
  arrowTween = sweep;
}

void CurrencyMultiplier::onUpdate() {
  if (!arrow) return;
  const int slot = slotForPosition(arrow->anchoredPosition().x);
  if (slot == currentMulitplierIndex) return;
  currentMulitplierIndex = slot;
  updateTexts();
}

// The offsets are inclusive upper bounds and must rise from offset4x to offset2x. With the
// defaults, x = -100 is past 55 but within 125, so it is band 1, and being left of the centre
// makes it slot 4.
int CurrencyMultiplier::slotForPosition(float x) const {
  const float distance = std::fabs(x);
  if (distance <= offset4x) return 0;
  const int band = distance <= offset3x ? 1 : distance <= offset2x ? 2 : 3;
  return x > 0.0f ? band : band + 3;
}

// Slots mirror about the centre, three apart: 1 and 4 share factor 4. An index outside 0 to 6 pays
// the plain base.
int CurrencyMultiplier::factorForSlot(int slot) {
  switch (slot) {
    case 0: return 5;
    case 1: case 4: return 4;
    case 2: case 5: return 3;
    case 3: case 6: return 2;
    default: return 1;
  }
}

void CurrencyMultiplier::updateTexts() {
  for (size_t i = 0; i < multiplierTexts.size(); ++i) {
    engine::Text* label = multiplierTexts[i].get();
    if (!label) continue;
    engine::Color color = engine::Color::white;
    color.a = static_cast<int>(i) == currentMulitplierIndex ? 1.0f : 0.5f;
    label->color = color;
  }
  if (claimButtonText)
    claimButtonText->setText("Get\n" + std::to_string(getCurrentMultiplier() * defaultCurrencyAmountForLevelCompletion));
}

// Also guarantees a non-null ui to callers that go on to use it.
bool CurrencyMultiplier::canClick() const { return inputEnabled && !advanced && ui && ui->canAdvance(); }

void CurrencyMultiplier::handleClaimMultiplierClick() {
  if (!canClick()) return;
  inputEnabled = false;
  // Freezes the marker where the player claimed. The factor is read when the reward is granted, so
  // the slot must not change during the advertisement.
  arrowTween.kill();
  QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
  if (!ads) return;
  // The callbacks run later, so they hold a reference they can test instead of a bare this.
  engine::Ref<CurrencyMultiplier> self = this;
  ads->showRewardAd(
      QuorrelAdManager::RewardAdPlacement::GemMiniGame,
      [self] {
        if (self) self->handleRewardGranted();
      },
      [self] {
        if (self) self->handleRewardClosed();
      },
      claimButton ? &claimButton->transform() : nullptr);
}

void CurrencyMultiplier::handleRewardGranted() {
  const int amount = getCurrentMultiplier() * defaultCurrencyAmountForLevelCompletion;
  // Credit comes first: advance reads the wallet's new count and works back to the old one.
  if (CurrencyManager* wallet = CurrencyManager::Instance.get()) wallet->addCurrency(amount);
  advance(amount, kRewardDuration);
}

void CurrencyMultiplier::advance(int addedCurrency, float duration) {
  if (advanced) return;
  advanced = true;
  // The counter finishes at 80 percent of the duration, 1.6 s of the 2 s reward, and the advance
  // click is timed to the same moment.
  const float countUp = 0.8f * duration;
  if (progressProvider) {
    engine::Ref<CustomValueProgressProvider> provider = progressProvider;
    engine::Tweens::value(provider->progress, 0.0f, countUp, [provider](float value) {
      if (provider) provider->progress = value;
    }).setEase(engine::Ease::OutSine).setTarget(this);
  }
  CurrencyPanel* panel = ui ? ui->currencyPanel.get() : nullptr;
  if (currencyAnimation) {
    currencyAnimation->duration = duration;
    if (claimButton && panel) currencyAnimation->animateCurrency(claimButton->transform(), panel->transform(), addedCurrency);
  }
  if (panel) {
    const CurrencyManager* wallet = CurrencyManager::Instance.get();
    const int count = wallet ? wallet->count : 0;
    // Cleared first, or the periodic refresh would write the final count over the count-up. After
    // a claim on slot 4 a wallet of 120 holds 320, and the panel counts from 120 to 320.
    panel->updatePeriodically = false;
    panel->animateCount(countUp, count - addedCurrency, count);
  }
  startRoutine(clickPlayButtonAfterDelay(countUp));
}

void CurrencyMultiplier::handleRewardClosed() {
  inputEnabled = true;
  startRoutine(clickPlayButtonAfterDelay(kClosedAdvanceDelay));
}

engine::Routine CurrencyMultiplier::clickPlayButtonAfterDelay(float delay) {
  co_await engine::waitSeconds(delay);
  if (ui) ui->handleAdvanceLevelClick();
}

void CurrencyMultiplier::handleNoThanksClick() {
  if (!canClick()) return;
  inputEnabled = false;
  UIUtils::disableButtons({noThanksButton.get()});
  ui->handleAdvanceLevelClick();
}

// Previews the icon flight with kPreviewIcons icons; the wallet is untouched.
void CurrencyMultiplier::generate() {
  CurrencyPanel* panel = ui ? ui->currencyPanel.get() : nullptr;
  if (currencyAnimation && noThanksButton && panel)
    currencyAnimation->animateCurrency(noThanksButton->transform(), panel->transform(), kPreviewIcons);
}

namespace {

// ui and claimButtonText are left out because onCreate finds them.
const engine::TypeRegistration<CurrencyMultiplier, Generator> registration("CurrencyMultiplier", [](auto& t) {
  t.field("arrow", &CurrencyMultiplier::arrow)
      .field("currencyAnimation", &CurrencyMultiplier::currencyAnimation)
      .field("claimButton", &CurrencyMultiplier::claimButton)
      .field("noThanksButton", &CurrencyMultiplier::noThanksButton)
      .field("multiplierTexts", &CurrencyMultiplier::multiplierTexts)
      .field("offset4x", &CurrencyMultiplier::offset4x)
      .field("offset3x", &CurrencyMultiplier::offset3x)
      .field("offset2x", &CurrencyMultiplier::offset2x)
      .field("defaultCurrencyAmountForLevelCompletion", &CurrencyMultiplier::defaultCurrencyAmountForLevelCompletion)
      .field("progressProvider", &CurrencyMultiplier::progressProvider)
      .field("title", &CurrencyMultiplier::title)
      .field("objectsToMoveUp", &CurrencyMultiplier::objectsToMoveUp)
      .field("clinkSound", &CurrencyMultiplier::clinkSound)
      .operation("handleClaimMultiplierClick", &CurrencyMultiplier::handleClaimMultiplierClick)
      .operation("handleNoThanksClick", &CurrencyMultiplier::handleNoThanksClick)
      .operation("generate", &CurrencyMultiplier::generate);
});

}  // namespace
}  // namespace vandoly
