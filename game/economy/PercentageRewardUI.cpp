/*
 * Drives the percentage line, the picture's fill and the boost button for the screens derived from
 * it. Text from the binder and numbers from the tween both end in writeLine, which joins the
 * latest of each. A closed boost leads, after a delay, to the derived screen's no-thanks handler.
 */
#include "game/economy/PercentageRewardUI.h"

#include "engine/runtime/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/economy/QuorrelAdManager.h"

namespace vandoly {

void PercentageRewardUI::show(const engine::Ref<engine::Button>& button, bool visible) {
  if (button) button->object().setActive(visible);
}

void PercentageRewardUI::setInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

bool PercentageRewardUI::isClickTooEarly() const {
  // With a start at 10.0 s, a click at 10.5 s is ignored and one at 10.75 s counts.
  return engine::Time::time() - startTimestamp < kClickGuardSeconds;
}

void PercentageRewardUI::startPercentageLine() {
  if (unlockedText) unlockedText->setText("");
  percentage = 0;
  if (unlockedLocalizedString) {
    // Dropping the earlier subscription first keeps a repeated start from adding a second
    // listener.
    unlockedLocalizedString->onStringUpdated.removeOwner(this);
    unlockedLocalizedString->onStringUpdated.add(this, [this](const std::string& line) { onUpdateUnlockedText(line); });
  }
  updateUnlockedText(0);
}

void PercentageRewardUI::updateUnlockedText(int value) {
  // The value is stored before the refresh, so a line that arrives during it is written with the
  // new number.
  percentage = value;
  if (unlockedLocalizedString && !unlockedLocalizedString->localizedString().isEmpty())
    unlockedLocalizedString->refresh();
  writeLine();
}

void PercentageRewardUI::onUpdateUnlockedText(const std::string& line) {
  line_ = line;
  writeLine();
}

void PercentageRewardUI::setLine(const std::string& line) {
  line_ = line;
  writeLine();
}

void PercentageRewardUI::writeLine() {
  if (!unlockedText) return;
  static const std::string kPlaceholder = "{Percent}";
  std::string text = line_;
  const auto at = text.find(kPlaceholder);
  // Just the first placeholder is replaced. A line without one is shown as it is.
  if (at != std::string::npos) text.replace(at, kPlaceholder.size(), std::to_string(percentage));
  unlockedText->setText(text);
}

void PercentageRewardUI::countUp(float from, float to, int cap, std::function<void()> onEnd) {
  auto& tween = engine::Tweens::value(from, to, kCountUpSeconds, [this, cap](float value) {
    // Rounds up, then caps: 0.201 shows 21, and 0.995 with a cap of 99 shows 99 instead of 100.
    updateUnlockedText(std::min(static_cast<int>(std::ceil(value * 100.0f)), cap));
  });
  tween.setEase(engine::Ease::Linear).setTarget(this);
  if (onEnd) tween.onComplete(std::move(onEnd));
}

void PercentageRewardUI::fill(float from, float to, std::function<void()> onFull) {
  if (!rewardImage) {
    // Without a picture there is nothing to animate, so a full reward completes at once.
    if (to >= 1.0f && onFull) onFull();
    return;
  }
  rewardImage->setFillAmount(from);
  auto& sequence = engine::Tweens::sequence();
  sequence.setTarget(this);
  sequence.append(engine::UiTweens::fillAmount(*rewardImage, to, kFillSeconds));
  // A partial fill ends here and never runs onFull.
  if (to < 1.0f) return;
  // The pulse grows and fades out, then returns, in two steps of 0.25 s. With the 1.5 s fill,
  // onFull runs about 2 s after the start.
  sequence.append(engine::TransformTweens::scale(rewardImage->transform(), 1.2f, kPulseSeconds))
      .join(engine::UiTweens::fade(*rewardImage, 0.0f, kPulseSeconds));
  if (rewardImageOutline) sequence.join(engine::TransformTweens::scale(rewardImageOutline->transform(), 1.2f, kPulseSeconds));
  sequence.append(engine::TransformTweens::scale(rewardImage->transform(), 1.0f, kPulseSeconds))
      .join(engine::UiTweens::fade(*rewardImage, 1.0f, kPulseSeconds));
  if (rewardImageOutline) sequence.join(engine::TransformTweens::scale(rewardImageOutline->transform(), 1.0f, kPulseSeconds));
  sequence.appendCallback(std::move(onFull));
}

void PercentageRewardUI::handleBoostPercentageButtonClick() {
  if (isClickTooEarly()) return;
  // Disabled before the ad is requested, so a second click can't ask for another one.
  setInteractable(boostPercentageButton, false);
  if (advanced) return;
  QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
  if (!ads) return;
  engine::Ref<PercentageRewardUI> self = this;
  ads->showRewardAd(
      QuorrelAdManager::RewardAdPlacement::VIPProgression,
      [self] {
        // The ad may finish after this screen has gone, hence the test of self.
        if (self) self->handlePercentageBoostGranted();
      },
      [self] {
        if (self) self->handleBoostPercentageClosed();
      },
      boostPercentageButton ? &boostPercentageButton->transform() : nullptr);
}

void PercentageRewardUI::handleBoostPercentageClosed() { startRoutine(doNoThanksWithDelay(kBoostClosedDelay)); }

engine::Routine PercentageRewardUI::doNoThanksWithDelay(float delay) {
  co_await engine::waitSeconds(delay);
  handleNoThanksButtonClick();
}

}  // namespace vandoly

namespace vandoly {

engine::Routine PercentageRewardUI::doShowAfterDelay(engine::Ref<engine::Button> button, float delay) {
  co_await engine::waitSeconds(delay);
  // The button is tested after the wait, inside show.
  show(button, true);
}

}  // namespace vandoly
