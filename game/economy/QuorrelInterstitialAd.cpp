/*
 * Ties the outside service's interstitial signals to the running wrapper and gates each show on
 * the advertisement locks. onCreate subscribes once; after that Show drives the flow from lock
 * check to service request to cooldown, while opened and closed signals go straight to the
 * wrapper.
 */
#include "game/economy/QuorrelInterstitialAd.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/services/Ads.h"
#include "game/common/StringUtils.h"
#include "game/economy/AdLock.h"
#include "game/economy/QuorrelAdManager.h"

namespace vandoly {

using engine::Log;

void QuorrelInterstitialAd::onCreate() {
  engine::Ads& ads = engine::Ads::current();
  ads.interstitialLoaded.add(this, &QuorrelInterstitialAd::OnInterstitialLoadedEvent);
  // The wrapper is looked up when the signal fires, so a notification goes to the instance current
  // at that moment and is dropped when there is none.
  ads.interstitialOpened.add(this, [](const std::string&) {
    if (QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get()) wrapper->handleAdShown(false);
  });
  ads.interstitialClosed.add(this, [](const std::string&) {
    if (QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get()) wrapper->handleAdHidden(false);
  });
}

bool QuorrelInterstitialAd::Show(bool ignoreAdLock) {
  // The search covers the object both adapters sit on, so a lock left by a rewarded advertisement
  // blocks interstitials too.
  if (!ignoreAdLock && isLocked()) {
    Log::info("InterstitialAd -> Ad is locked");
    return false;
  }
  // A request the service turns down leaves no time stamp and no lock, so the next attempt isn't
  // held back by a cooldown.
  if (!engine::Ads::current().showInterstitial(placementName)) return false;
  if (QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get()) wrapper->lastAdTimestamp = engine::Time::time();
  addLock();
  return true;
}

void QuorrelInterstitialAd::addLock() {
  Log::info("InterstitialAd -> Adding Ad lock for delay: " + StringUtils::numberText(delayBetweenAds));
  object().addComponent<AdLock>()->life = delayBetweenAds;
}

bool QuorrelInterstitialAd::isLocked() const { return QuorrelAdManager::isLockedOn(object()); }

void QuorrelInterstitialAd::OnInterstitialLoadedEvent() {
  Log::info("InterstitialAd -> OnInterstitialLoadedEvent");
  retryAttempt = 0;
}

namespace {

const engine::TypeRegistration<QuorrelInterstitialAd, engine::Behaviour> registration(
    "QuorrelInterstitialAd", [](auto& t) {
      t.field("delayBetweenAds", &QuorrelInterstitialAd::delayBetweenAds)
          .field("placementName", &QuorrelInterstitialAd::placementName);
    });

}  // namespace
}  // namespace vandoly
