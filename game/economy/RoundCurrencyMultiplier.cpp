/*
 * Turns the angle of a swinging needle into a slot, the slot into a factor and the factor into the
 * gem amount shown on the claim button. Each update compares the slot with lastIndex and rewrites
 * the labels only on a change; the payout reads the same lastIndex, so it matches the label. A
 * claim stops the needle and shows the advertisement, whose callbacks pay and schedule the exit.
 * inputEnabled and advanced gate the two buttons, while levelAdvanceRequested_ lets a single exit
 * through.
 */
#include "game/economy/RoundCurrencyMultiplier.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIUtils.h"

namespace vandoly {

// The texts are cleared, and each listener is removed before it is added, so a second start
// neither doubles the labels nor makes one click fire twice.
void RoundCurrencyMultiplier::onStart() {
  startSwing();
  claimButtonTexts.clear();
  if (claimButton)
    for (engine::Text* text : claimButton->object().getComponentsInChildren<engine::Text>(false)) claimButtonTexts.emplace_back(text);
  if (claimButton) {
    claimButton->onClick.removeOwner(this);
    claimButton->onClick.add(this, [this] { handleClaimMultiplierClick(); });
  }
  if (noThanksButton) {
    noThanksButton->onClick.removeOwner(this);
    noThanksButton->onClick.add(this, [this] { handleNoThanksClick(); });
  }
  GameManager* game = GameManager::Instance.get();
  levelIndexIncremented = game && game->incrementLevelIndex();
}

// The needle is first set to minus the amplitude, where the last leg ends, so one loop joins the
// next without a jump. With a last bound of 90 it passes -90, 0, 90, 0 and -90 in four legs of 1
// s. OutSine into the middle and InSine out of it make it slowest when upright, over the highest
// factor.
void RoundCurrencyMultiplier::startSwing() {
  if (!arrow || rotationPoints.empty()) return;
  const float swing = amplitude();
  arrow->transform().setEulerAngles(engine::Vec3(0.0f, 0.0f, -swing));
  auto& sequence = engine::Tweens::sequence();
  sequence.append(engine::TransformTweens::rotate(arrow->transform(), engine::Vec3(0.0f), kSwingLegSeconds).setEase(engine::Ease::OutSine))
      .append(engine::TransformTweens::rotate(arrow->transform(), engine::Vec3(0.0f, 0.0f, swing), kSwingLegSeconds)
                  .setEase(engine::Ease::InSine))
      .append(engine::TransformTweens::rotate(arrow->transform(), engine::Vec3(0.0f), kSwingLegSeconds).setEase(engine::Ease::OutSine))
      .append(engine::TransformTweens::rotate(arrow->transform(), engine::Vec3(0.0f, 0.0f, -swing), kSwingLegSeconds)
                  .setEase(engine::Ease::InSine));
  sequence.setLoops(-1);
  sequence.setTarget(this);
  arrowTween = sequence;
}

engine::Vec3 RoundCurrencyMultiplier::getRotationForProgress(float progress) const {
  return engine::Vec3(0.0f, 0.0f, amplitude() * progress);
}

int RoundCurrencyMultiplier::getIndex() const { return arrow ? indexForAngle(arrow->transform().eulerAngles().z) : 0; }

// z is folded to the distance from upright, so both halves of the dial share the slots: 350 and 10
// both give 10. With bounds 10, 30, 60 and 90, z = 330 folds to 30, which is not below 30, so the
// answer is slot 2. A needle exactly at the amplitude is below no bound and falls through to the
// last slot.
int RoundCurrencyMultiplier::indexForAngle(float z) const {
  if (rotationPoints.empty()) return 0;
  const float fromUp = std::min(z, 360.0f - z);
  for (size_t i = 0; i < rotationPoints.size(); ++i)
    if (fromUp < rotationPoints[i]) return z > 0.0f ? static_cast<int>(i) : -static_cast<int>(i);
  return static_cast<int>(rotationPoints.size()) - 1;
}

// The default also covers the -1 that lastIndex holds before the first update.
float RoundCurrencyMultiplier::getMultiplierForIndex(int index) {
  switch (index) {
    case 0: return 5.0f;
    case 1: return 4.0f;
    case 2: return 3.0f;
    case 3: return 2.0f;
    default: return 1.0f;
  }
}

// Since lastIndex starts at -1, the first update already finds a change and fills the labels. Slot
// 1 gives 4 × 75 = 300.
void RoundCurrencyMultiplier::updateTexts() {
  const int index = getIndex();
  if (index == lastIndex) return;
  lastIndex = index;
  playClinkSound();
  const int amount = static_cast<int>(getMultiplierForIndex(index) * static_cast<float>(defaultCurrencyAmountForLevelCompletion));
  for (auto& text : claimButtonTexts)
    if (text) text->setText(std::to_string(amount));
}

void RoundCurrencyMultiplier::playClinkSound() {
  const QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
  if (!clinkSound || (ads && ads->isAdCurrentlyDisplayed)) return;
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play(clinkSound->name);
}

void RoundCurrencyMultiplier::handleClaimMultiplierClick() {
  if (!inputEnabled || advanced) return;
  inputEnabled = false;
  // The needle has to stop before the advertisement opens: a later update with a moving needle
  // would change lastIndex, and with it the payout.
  arrowTween.kill();
  QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
  if (!ads) return;
  // The callbacks hold a Ref and test it before use, because the advertisement answers later, when
  // this component may be gone.
  engine::Ref<RoundCurrencyMultiplier> self = this;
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

// The wallet is credited before advance runs, because advance works the panel's starting value
// back from the new count.
void RoundCurrencyMultiplier::handleRewardGranted() {
  const int amount =
      static_cast<int>(getMultiplierForIndex(lastIndex) * static_cast<float>(defaultCurrencyAmountForLevelCompletion));
  if (CurrencyManager* wallet = CurrencyManager::Instance.get()) wallet->addCurrency(amount);
  advance(amount, kRewardDuration);
}

// With 100 gems and 300 won the wallet already holds 400, so the panel counts from 400 - 300 = 100
// up to 400. That takes 0.8 × 2 = 1.6 s, and the exit is due after the same time.
void RoundCurrencyMultiplier::advance(int addedCurrency, float duration) {
  if (advanced) return;
  advanced = true;
  const float countUp = 0.8f * duration;
  if (currencyAnimation) {
    currencyAnimation->duration = duration;
    if (claimButton && currencyPanel)
      currencyAnimation->animateCurrency(claimButton->transform(), currencyPanel->transform(), addedCurrency);
  }
  if (currencyPanel) {
    const CurrencyManager* wallet = CurrencyManager::Instance.get();
    const int count = wallet ? wallet->count : 0;
    currencyPanel->updatePeriodically = false;
    currencyPanel->animateCount(countUp, count - addedCurrency, count);
  }
  startRoutine(doClickPlayButtonAfterDelay(countUp));
}

// Input comes back, but after a grant the advanced flag still blocks both buttons. The 3 s wait is
// longer than the grant's 1.6 s, so when the grant comes first its exit is the one that runs.
void RoundCurrencyMultiplier::handleRewardClosed() {
  inputEnabled = true;
  startRoutine(doClickPlayButtonAfterDelay(kClosedAdvanceDelay));
}

// Reward, close and no thanks each schedule an advance; only the first one
// due leaves, so a close after a reward cannot skip a second level.
engine::Routine RoundCurrencyMultiplier::doClickPlayButtonAfterDelay(float delay) {
  co_await engine::waitSeconds(delay);
  // Tested after the wait, not before it, since several of these routines can be waiting at once.
  if (levelAdvanceRequested_) co_return;
  levelAdvanceRequested_ = true;
  if (GameManager* game = GameManager::Instance.get()) game->handleAdvanceLevel(true, false, false, true);
}

// The needle keeps swinging here; only a claim stops it.
void RoundCurrencyMultiplier::handleNoThanksClick() {
  if (!inputEnabled || advanced) return;
  inputEnabled = false;
  UIUtils::disableButtons({noThanksButton.get()});
  startRoutine(doClickPlayButtonAfterDelay(kNoThanksAdvanceDelay));
}

void RoundCurrencyMultiplier::generate() {
  if (currencyAnimation && noThanksButton && currencyPanel)
    currencyAnimation->animateCurrency(noThanksButton->transform(), currencyPanel->transform(), kPreviewIcons);
}

namespace {

// The strings are the registered names, so they stay as they are when a C++ member is renamed. Run
// state such as lastIndex and advanced is left out.
const engine::TypeRegistration<RoundCurrencyMultiplier, Generator> registration("RoundCurrencyMultiplier", [](auto& t) {
  t.field("claimButton", &RoundCurrencyMultiplier::claimButton)
      .field("noThanksButton", &RoundCurrencyMultiplier::noThanksButton)
      .field("currencyAnimation", &RoundCurrencyMultiplier::currencyAnimation)
      .field("currencyPanel", &RoundCurrencyMultiplier::currencyPanel)
      .field("arrow", &RoundCurrencyMultiplier::arrow)
      .field("rotationPoints", &RoundCurrencyMultiplier::rotationPoints)
      .field("clinkSound", &RoundCurrencyMultiplier::clinkSound)
      .field("defaultCurrencyAmountForLevelCompletion", &RoundCurrencyMultiplier::defaultCurrencyAmountForLevelCompletion)
      .operation("handleClaimMultiplierClick", &RoundCurrencyMultiplier::handleClaimMultiplierClick)
      .operation("handleNoThanksClick", &RoundCurrencyMultiplier::handleNoThanksClick)
      .operation("generate", &RoundCurrencyMultiplier::generate);
});

}  // namespace
}  // namespace vandoly
