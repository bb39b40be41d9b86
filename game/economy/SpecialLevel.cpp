/*
 * Holds a level's content back until the player may play it, and drives the intro overlay
 * meanwhile. After the delay doStart() plays at once or shows the intro, whose buttons lead to
 * handlePlayClicked() or handleNoThanksClicked(). The model's unlocked flag decides what a play
 * click means: locked asks for an advertisement, unlocked starts the content.
 */
#include "game/economy/SpecialLevel.h"

#include "engine/log/Log.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/economy/SpecialLevelDefinition.h"
#include "game/economy/VIPLevelPackManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"

namespace vandoly {
namespace {

void show(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->object().setActive(shown);
}

}  // namespace

engine::Routine SpecialLevel::doStart() {
  co_await engine::waitSeconds(delayBeforeShowingIntroUi);
  if (!model) {
    engine::Log::error("SpecialLevel on \"" + object().name() + "\" has no model: its content plays without an intro");
    playContent();
    co_return;
  }
  // The flag is set before the click handler runs, since a free level that is still locked would
  // otherwise ask for an advertisement.
  if (!showIntroUi && (isFree() || model->wasUnlocked())) {
    model->markAsUnlocked();
    handlePlayClicked();
    co_return;
  }
  showIntro();
}

bool SpecialLevel::isFree() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return !flags || !flags->vipForRv;
}

void SpecialLevel::showIntro() {
  GameManager* game = GameManager::Instance.get();
  ui = game ? game->showSpecialLevelIntroUi() : nullptr;
  gameplayUiWasHidden = true;
  if (game) game->hideGameplayUi();
  // Must precede the unlocked check below, so that a free level offers play instead of claim.
  if (isFree()) model->markAsUnlocked();

  if (ui) {
    const bool unlocked = model->wasUnlocked();
    show(ui->claimButton, !unlocked);
    show(ui->playButton, unlocked);
    if (!unlocked) show(ui->noThanksButton, true);
    engine::Button* chosen = unlocked ? ui->playButton.get() : ui->claimButton.get();
    wire(ui->noThanksButton.get(), &SpecialLevel::handleNoThanksClicked);
    wire(chosen, &SpecialLevel::handlePlayClicked);
    if (ui->title) title.setTitle(*ui->title);
    if (chosen) buttonTitle.setTitle(*chosen);
  }
  if (VIPLevelPackManager* vip = VIPLevelPackManager::Instance.get()) vip->markAllowShowingInStore();
}

// Drops this level's earlier handler first, so wiring the same button twice still runs one handler
// per click.
void SpecialLevel::wire(engine::Button* button, void (SpecialLevel::*handler)()) {
  if (!button) return;
  button->onClick.removeOwner(this);
  button->onClick.add(this, [this, handler] { (this->*handler)(); });
}

void SpecialLevel::handlePlayClicked() {
  if (model && !model->wasUnlocked()) {
    QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
    if (!ads) return;
    // The reward arrives later, so the callback holds a Ref and checks it in case the level is
    // gone by then.
    engine::Ref<SpecialLevel> self = this;
    engine::Transform* touched = ui && ui->claimButton ? &ui->claimButton->transform() : nullptr;
    ads->showRewardAd(
        QuorrelAdManager::RewardAdPlacement::VIPLevel,
        [self] {
          if (self) self->enablePlayButton();
        },
        nullptr, touched);
    return;
  }
  GameManager* game = GameManager::Instance.get();
  if (gameplayUiWasHidden && game) game->showGameplayUi();
  if (model) model->markAsUnlocked();
  playContent();
  closeIntro();
}

// Runs from the reward callback: it unlocks the model and swaps the buttons but starts nothing.
// The next click finds the model unlocked and plays.
void SpecialLevel::enablePlayButton() {
  if (model) model->markAsUnlocked();
  if (!ui) return;
  show(ui->claimButton, false);
  show(ui->noThanksButton, false);
  show(ui->playButton, true);
  wire(ui->playButton.get(), &SpecialLevel::handlePlayClicked);
  if (ui->playButton) buttonTitle.setTitle(*ui->playButton);
}

void SpecialLevel::handleNoThanksClicked() {
  closeIntro();
  GameManager* game = GameManager::Instance.get();
  if (!game) return;
  if (definition && definition->goToStoreOnNoThanksClick)
    game->showStoreUi();
  else
    game->skipAndAdvanceLoadedLevel();
}

void SpecialLevel::playContent() {
  if (playSceneObject) playSceneObject->setActive(true);
}

// Clearing ui makes a second call do nothing, which matters because onDeactivate() calls this too.
void SpecialLevel::closeIntro() {
  if (!ui) return;
  ui->hideAndDestroy();
  ui = nullptr;
}

}  // namespace vandoly
