#include "game/economy/QuorrelAdManager.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void QuorrelAdManager::forceInterstitialLevel(int levelIndex) {
  defaultABLevel = levelIndex;
  ABlevel = static_cast<float>(levelIndex);
}

void QuorrelAdManager::forceInterstitialAdCooldown(int seconds) {
  defaultABcooldown = seconds;
  ABcooldown = static_cast<float>(seconds);
  delayBeforeAllowingFirstInterstitial = static_cast<float>(seconds);
}

namespace {

const engine::TypeRegistration<QuorrelAdManager, engine::Behaviour> registration("QuorrelAdManager");

}  // namespace
}  // namespace vandoly
