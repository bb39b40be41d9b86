/*
 * Animates progress from the previous step to the current one and then routes the player onward.
 * onStart() settles whether a boost may be offered, reads both percentages from the model, and
 * starts the count, the buttons and the fill, with complete() as the fill's callback. Boost and no
 * thanks share the advanced flag, so only the first of them acts.
 */
#include "game/economy/SpecialLevelAdProgressionUI.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "game/economy/DinoFightLevelDefinition.h"
#include "game/economy/DinosLevelPackManager.h"
#include "game/economy/SpecialLevelPackManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/PlayPopsSound.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void SpecialLevelAdProgressionUI::onStart() {
  startTimestamp = engine::Time::time();
  GameManager* game = GameManager::Instance.get();
  const int levelIndex = game ? game->levelIndex : 1;
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  // Boosts are held back through level 4, and through level 11 when both feature flags are set.
  if (levelIndex <= kNoBoostUpToLevel) avoidShowingPercentageBoost = true;
  if (flags && flags->currencyMultiplier && flags->noBoostOnStoryProgression && levelIndex <= kNoBoostOnStoryUpToLevel)
    avoidShowingPercentageBoost = true;

  SpecialAdProgressionItemModel* model = specialAdProgressionItemModel.get();
  const float from = model ? model->getFromCompletionPercentage() : 0.0f;
  const float to = model ? std::min(1.0f, model->getToCompletionPercentage()) : 0.0f;
  if (model) {
    const std::string sprite = model->getSprite();
    if (rewardImage) rewardImage->setSprite(sprite);
    if (rewardImageOutline) rewardImageOutline->setSprite(sprite);
    if (title) {
      model->getTitle().setTitle(*title);
      title->setEnabled(true);
    }
  }
  startPercentageLine();
  object().addComponent<PlayPopsSound>();

  // Rounds up, so a third of the way counts to 34.
  countUp(from, to, static_cast<int>(std::ceil(to * 100.0f)));
  updateButtons(to);
  fill(from, to, [this] { complete(); });
  UIManager::onStart();
}

// At 100 % both buttons stay hidden. Below that, no thanks is started with a 2 second delay, and
// the boost button shows at once unless boosts are off.
void SpecialLevelAdProgressionUI::updateButtons(float progress) {
  show(boostPercentageButton, false);
  show(noThanksButton, false);
  if (progress >= 1.0f) return;
  if (avoidShowingPercentageBoost) {
    startRoutine(doNoThanksWithDelay(kNoThanksDelay));
    return;
  }
  show(boostPercentageButton, true);
  startRoutine(doShowAfterDelay(noThanksButton, kNoThanksDelay));
}

void SpecialLevelAdProgressionUI::complete() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play("ChestUnlock");
  GameManager* game = GameManager::Instance.get();
  SpecialAdProgressionItemModel* model = specialAdProgressionItemModel.get();
  SpecialLevelPackManager* pack = model ? model->manager.get() : nullptr;
  if (pack) {
    pack->handleAdvertiseLevel(*model);
    // A dinos pack takes the player to its first level, unless the current level is already a dino
    // fight; other cases go on to the next level.
    if (auto* dinos = dynamic_cast<DinosLevelPackManager*>(pack)) {
      LevelDefinition* current = game ? game->getLevelDefinition(nullptr, -1) : nullptr;
      if (!dynamic_cast<DinoFightLevelDefinition*>(current)) {
        dinos->loadFirstDinoLevel();
        return;
      }
    }
  }
  if (game) game->transitionToNextLevel(true, showAdOnStart, nullptr, nullptr);
}

void SpecialLevelAdProgressionUI::handlePercentageBoostGranted() {
  if (advanced) return;
  advanced = true;
  SpecialAdProgressionItemModel* model = specialAdProgressionItemModel.get();
  if (!model) return;
  // The steps stay on the model, so the new screen computes higher percentages: in a 4-step window
  // ending at level 10 with main index 9, the target rises from 0.5 to 1.
  model->numberOfSkippedSteps += kBoostSteps;
  GameManager* game = GameManager::Instance.get();
  if (!game) return;
  if (SpecialLevelAdProgressionUI* next = game->showSpecialLevelAdProgressionUi(model)) {
    // Keeps the new screen from offering another boost; its onStart() reads the flag, so it must
    // be set before then.
    next->avoidShowingPercentageBoost = true;
    next->showAdOnStart = showAdOnStart;
  }
}

void SpecialLevelAdProgressionUI::handleNoThanksButtonClick() {
  setInteractable(noThanksButton, false);
  if (advanced) return;
  advanced = true;
  if (GameManager* game = GameManager::Instance.get()) game->transitionToNextLevel(true, showAdOnStart, nullptr, nullptr);
}

}  // namespace vandoly
