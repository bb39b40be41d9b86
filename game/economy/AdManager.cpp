/*
 * Creates the two advertisement components after a delay, giving both their Android unit ids, and
 * tells whether the game is still too young for an interstitial.
 */
#include "game/economy/AdManager.h"

#include "engine/runtime/Time.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void AdManager::onStart() {
  invoke([this] { PreloadAds(); }, kPreloadDelay);
  startTimestamp = engine::Time::time();
}

void AdManager::PreloadAds() {
  interstitialAd = object().addComponent<Tessmo::InterstitialAd>();
  interstitialAd->adUnitId = androidInterstitialAdUnitId;
  rewardAd = object().addComponent<RewardAd>();
  rewardAd->adUnitId = androidRewardAdUnitId;
}

// Both limits must be passed before this turns false: the configured delay since onStart and level
// index 3. Without a GameManager only the delay counts.
bool AdManager::isGameJustStarted() const {
  const GameManager* manager = GameManager::Instance.get();
  return engine::Time::time() - startTimestamp < delayBeforeAllowingFirstInterstitial ||
         (manager && manager->levelIndex < kFirstLevelOfInterstitials);
}

}  // namespace vandoly
