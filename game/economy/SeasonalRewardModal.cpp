/*
 * Handles the one tap that ends the welcome-back screen: it starts the gem flight and the closing
 * timer, stores the gift, then plays the sound.
 */
#include "game/economy/SeasonalRewardModal.h"

#include "engine/services/PreferenceStore.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/SeasonalRewardModel.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"

namespace vandoly {

void SeasonalRewardModal::handlePlayClick() {
  if (clicked) return;
  // Never reset, so a second tap during the half second before closing cannot pay the gift again.
  clicked = true;
  if (currencyAnimation && playButton && currencyPanel)
    currencyAnimation->animateCurrency(*playButton, currencyPanel->transform(), kFlyingGems);
  startRoutine(advance());
  GameManager* manager = GameManager::Instance.get();
  SeasonalRewardModel* model = manager ? manager->seasonalModel.get() : nullptr;
  // The gift and the flag that it was given are kept together or not at all.
  engine::Preferences::batch([model] {
    if (model) model->handleWelcomeBackShown();
    if (CurrencyManager* wallet = CurrencyManager::Instance.get()) wallet->addCurrency(SeasonalRewardModel::kWelcomeBackGems);
  });
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play("Pops");
  if (model) model->requestAuthorization(kAuthorizationDelay);
}

// Needs the UIManager on the same object; without one nothing is closed.
engine::Routine SeasonalRewardModal::advance() {
  co_await engine::waitSeconds(kCloseDelay);
  if (UIManager* screen = object().getComponent<UIManager>()) screen->hideAndDestroy();
}

}  // namespace vandoly
