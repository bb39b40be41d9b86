/*
 * Shows the progress towards the current reward of RewardManager and lets the player claim it,
 * boost the percentage or decline. onStart() reads the ladder once, starts the animations and
 * picks the buttons from the resulting progress. Granting, boosting and declining share
 * `advanced`: the first one sets it and the others then return, so the screen is left by one route
 * only.
 */
#include "game/economy/VIPRewardUI.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/runtime/Time.h"
#include "engine/tween/UiTweens.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/economy/RewardManager.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void VIPRewardUI::onStart() {
  startTimestamp = engine::Time::time();
  RewardManager* ladder = RewardManager::Instance.get();
  RewardDefinition* reward = ladder ? ladder->getCurrentReward() : nullptr;
  hasReward_ = reward != nullptr;
  // Turns percentages into fractions. Only the target is capped: 80 before and 120 now give 0.8
  // and 1.0, so an overshoot still counts as exactly full.
  const float from = ladder ? ladder->previousRewardPercentage / 100.0f : 0.0f;
  const float to = ladder ? std::min(1.0f, ladder->currentRewardPercentage / 100.0f) : 0.0f;
  if (reward) {
    if (rewardImage) rewardImage->setSprite(reward->sprite);
    if (rewardImageOutline) rewardImageOutline->setSprite(reward->sprite);
  }
  startPercentageLine();
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play("Pops");

  // The reward may be gone by the time the animations end, so their callbacks test a weak
  // reference instead of using the raw pointer.
  engine::Ref<RewardDefinition> shown = reward;
  countUp(from, to, static_cast<int>(to * 100.0f), [this, shown, to] {
    if (to < 1.0f || !shown) return;
    shown->localizedTitle.setTitle(*unlockedText, unlockedLocalizedString.get());
  });
  updateButtons(to);
  // Without a reward the fill is not started, so its callback can't build a reward scene.
  if (reward) fill(from, to, [this, shown] {
    if (shown) createRewardScene(*shown);
  });
  UIManager::onStart();
}

// Full with a reward offers the claim; below full offers the boost, unless this screen follows
// one. In both cases no-thanks appears after a delay. Without a reward no-thanks is shown at once
// and nothing is timed.
void VIPRewardUI::updateButtons(float progress) {
  const bool full = progress >= 1.0f;
  show(claimButton, full && hasReward_);
  show(boostPercentageButton, !full && !avoidShowingPercentageBoost && hasReward_);
  show(noThanksButton, !hasReward_);
  if (!hasReward_) return;
  // Neither claim nor boost is on offer in this case, so doNoThanksWithDelay() is started instead
  // of the timed showing of the button.
  if (!full && avoidShowingPercentageBoost) startRoutine(doNoThanksWithDelay(kNoThanksDelay));
  else startRoutine(doShowAfterDelay(noThanksButton, full ? kNoThanksDelayAtFull : kNoThanksDelay));
}

void VIPRewardUI::createRewardScene(RewardDefinition& definition) {
  if (definition.rewardSceneTemplate)
    engine::instantiate(*definition.rewardSceneTemplate, &transform());
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play("ChestUnlock");
  // The three fades share one duration, so the scene image comes in as the reward picture and its
  // outline go out.
  if (vipSceneImage) engine::UiTweens::fade(*vipSceneImage, 1.0f, kPreviewFadeSeconds);
  if (rewardImage) engine::UiTweens::fade(*rewardImage, 0.0f, kPreviewFadeSeconds);
  if (rewardImageOutline) engine::UiTweens::fade(*rewardImageOutline, 0.0f, kPreviewFadeSeconds);
}

void VIPRewardUI::handleClaimButtonClick() {
  if (isClickTooEarly()) return;
  setInteractable(claimButton, false);
  const RewardManager* ladder = RewardManager::Instance.get();
  // Remembered at the click because the ladder's index may have moved on when doForceGrantReward()
  // uses it. Without a ladder it is -1, which that routine skips.
  triggeredRVForRewardIndex = ladder ? ladder->currentRewardIndex : -1;
  if (advanced) return;
  QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
  if (!ads) return;
  engine::Ref<VIPRewardUI> self = this;
  ads->showRewardAd(
      QuorrelAdManager::RewardAdPlacement::VIPLevel,
      [self] {
        if (self) self->handleRewardGranted();
      },
      [self] {
        if (self) self->handleRewardClosed();
      },
      claimButton ? &claimButton->transform() : nullptr);
}

void VIPRewardUI::handleRewardGranted() {
  if (advanced) return;
  // Set before the claim, so a second callback for the same advertisement can't claim again.
  advanced = true;
  RewardManager* ladder = RewardManager::Instance.get();
  RewardDefinition* reward = ladder ? ladder->handleClaimReward() : nullptr;
  // The claimed reward is itself the level to load next; a null reward leads to the next main
  // level.
  if (GameManager* game = GameManager::Instance.get()) game->transitionToNextLevel(true, true, reward, nullptr);
}

void VIPRewardUI::handleRewardClosed() {
  // On a screen that follows a boost, closing goes straight to the grant. If the reward callback
  // came first, `advanced` makes this call return at once.
  if (avoidShowingPercentageBoost) {
    handleRewardGranted();
    return;
  }
  startRoutine(doForceGrantReward(kForceClaimDelay));
  startRoutine(doNoThanksWithDelay(kClosedNoThanksDelay));
}

engine::Routine VIPRewardUI::doForceGrantReward(float delay) {
  co_await engine::waitSeconds(delay);
  RewardManager* ladder = RewardManager::Instance.get();
  if (ladder && triggeredRVForRewardIndex >= 0) ladder->forceClaimReward(triggeredRVForRewardIndex);
}

void VIPRewardUI::handlePercentageBoostGranted() {
  if (advanced) return;
  advanced = true;
  if (RewardManager* ladder = RewardManager::Instance.get()) ladder->handleBoostPercentage(kBoostPercentage);
  GameManager* game = GameManager::Instance.get();
  // The boost opens a fresh reward screen in place of this one. The flag must be set before that
  // screen's onStart() calls updateButtons(), or it would offer the boost again.
  if (VIPRewardUI* next = game ? game->showRewardUi() : nullptr) next->avoidShowingPercentageBoost = true;
}

void VIPRewardUI::handleNoThanksButtonClick() {
  setInteractable(noThanksButton, false);
  if (advanced) return;
  advanced = true;
  // The ladder is told of the refusal before the transition is requested. Passing no definition
  // goes on with the main sequence, and showAdOnStart takes the place of the fixed true used after
  // a claim.
  if (RewardManager* ladder = RewardManager::Instance.get()) ladder->handleDismissReward();
  if (GameManager* game = GameManager::Instance.get()) game->transitionToNextLevel(true, showAdOnStart, nullptr, nullptr);
}

}  // namespace vandoly
