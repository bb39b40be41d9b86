/*
 * Runs a timed routine from onStart that offers the skip button first and the continue button
 * later. The feature flags are read once at the beginning and may overwrite the delays. The
 * advertisement, the skip permission and the level are checked only after the first delay, so a
 * change up to then still counts. The HUD is looked up anew for each show or hide, so no pointer
 * to it is held across the waits.
 */
#include "game/ui/ShowContinueButtonWithDelay.h"

#include <exception>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ShowContinueButtonWithDelay, engine::Behaviour> registration(
    "ShowContinueButtonWithDelay", [](auto& t) {
      using S = ShowContinueButtonWithDelay;
      t.field("skipDelay", &S::skipDelay)
          .field("additionalDelayIfSkipUnavailable", &S::additionalDelayIfSkipUnavailable)
          .field("behavior", &S::behavior)
          .field("allowSkipButton", &S::allowSkipButton);
    });

constexpr int kHudSearchDepth = 3;

// An advertisement service that fails counts as having none ready.
bool rewardedVideoAvailable() {
  // An exception leaving here would end the routine at the skip check, and the continue button
  // that follows it would not appear.
  try {
    const QuorrelAdManager* ads = QuorrelAdManager::Instance.get();
    return ads && ads->isRewardedVideoAvailable();
  } catch (const std::exception& e) {
    engine::Log::error(std::string("Unexpected exception!! ") + e.what());
    return false;
  }
}

bool loadedLevelUsedContinueButton() {
  const GameManager* game = GameManager::Instance.get();
  const Level* level = game ? game->getLoadedLevel() : nullptr;
  return level && level->wasContinueButtonUsed;
}

}  // namespace

engine::Routine ShowContinueButtonWithDelay::doShowButtons() {
  if (const FeatureFlags* flags = FeatureFlags::Instance.get(); flags && flags->fasterContinueButton) {
    // This overwrites the component's own fields, so the configured delays are gone from here on.
    skipDelay = kFasterSkipDelay;
    additionalDelayIfSkipUnavailable = kFasterAdditionalDelay;
    // Counts only within the faster setting. The continue button then comes after 0 + 10 = 10 s
    // instead of 10 + 15 = 25 s, with no skip button before it.
    if (flags->fasterSecondContinueButton && loadedLevelUsedContinueButton()) {
      allowSkipButton = false;
      skipDelay = 0.0f;
      additionalDelayIfSkipUnavailable = kSecondUseAdditionalDelay;
    }
  }
  co_await engine::waitSeconds(skipDelay);
  if (rewardedVideoAvailable() && allowSkipButton && !isSpecialLevel()) showButton(ContinueButtonType::Skip);
  // This wait runs whether or not the skip button was shown.
  co_await engine::waitSeconds(additionalDelayIfSkipUnavailable);
  showButton(ContinueButtonType::Continue);
}

void ShowContinueButtonWithDelay::showButton(ContinueButtonType type) {
  BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudSearchDepth);
  // Without a behaviour no button is shown, because the HUD is given a reference to it.
  if (hud && behavior) hud->showContinueButton(*behavior, type);
}

void ShowContinueButtonWithDelay::hideButton() {
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudSearchDepth)) hud->hideContinueButton();
}

bool ShowContinueButtonWithDelay::isSpecialLevel() const {
  // Asks the level above this component, not the one the game manager has loaded. Outside a level
  // the answer is false.
  const Level* level = TransformUtils::findParent<Level>(&transform(), true);
  return level && level->isSpecial();
}

}  // namespace vandoly
