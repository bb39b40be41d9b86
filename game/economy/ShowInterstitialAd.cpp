/*
 * Forwards each activation to the ad manager's interstitial request, does nothing when no manager
 * exists, and registers the behaviour by name at static initialisation.
 */
#include "game/economy/ShowInterstitialAd.h"

#include "engine/core/TypeRegistry.h"
#include "game/economy/QuorrelAdManager.h"

namespace vandoly {

void ShowInterstitialAd::onActivate() {
  if (QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get()) wrapper->showInterstitialAd(false);
}

namespace {

const engine::TypeRegistration<ShowInterstitialAd, engine::Behaviour> registration("ShowInterstitialAd");

}  // namespace
}  // namespace vandoly
