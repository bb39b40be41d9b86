/*
 * Carries one rewarded request from the service's acceptance to its close. Show stores the two
 * listeners, and the signals subscribed in onCreate consume them: a reward uses the granted one, a
 * close uses the closed one and perhaps a late granted one. The time scale is stopped on opening
 * and restored on closing, and each close starts the next load.
 */
#include "game/economy/QuorrelRewardAd.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/services/Ads.h"
#include "game/economy/AdLock.h"
#include "game/common/StringUtils.h"
#include "game/economy/QuorrelAdManager.h"

namespace vandoly {

using engine::Log;
using engine::Time;

void QuorrelRewardAd::onCreate() {
  engine::Ads& ads = engine::Ads::current();
  ads.rewardedOpened.add(this, [this](const std::string&) { OnRewardedVideoAdOpenedEvent(); });
  ads.rewardedClosed.add(this, [this](const std::string&) { OnRewardedVideoAdClosedEvent(); });
  ads.rewardEarned.add(this, [this](const std::string&) { OnRewardedVideoAdRewardedEvent(); });
  ads.rewardedAvailabilityChanged.add(this, &QuorrelRewardAd::OnRewardedVideoAvailabilityChangedEvent);
}

void QuorrelRewardAd::onActivate() { LoadRewardedAd(); }

bool QuorrelRewardAd::Show(const std::string& placementName, Listener grantedListener, Listener closedListener) {
  // Listeners are stored only after acceptance. A refused request keeps the listeners already held
  // and runs neither of its own; false is the caller's sign to react.
  if (!engine::Ads::current().showRewarded(placementName)) return false;
  rewardGrantedListener = std::move(grantedListener);
  adClosedListener = std::move(closedListener);
  timeAdShown = Time::unscaledTime();
  return true;
}

bool QuorrelRewardAd::isRewardAdCurrentlyPending() const {
  // Both listeners must still be held, so an earned reward ends the pending state early. Shown at
  // 100 s with no reward yet, this is true at 102.5 s and false from 103 s.
  return rewardGrantedListener && adClosedListener && Time::unscaledTime() - timeAdShown < kPendingSeconds;
}

void QuorrelRewardAd::LoadRewardedAd() {
  Log::info("InterstitialAd -> (Reward) LoadRewardedAd");
  engine::Ads::current().loadRewarded();
}

void QuorrelRewardAd::addLock() {
  Log::info("InterstitialAd -> (Reward) Adding Ad lock for delay: " + StringUtils::numberText(delayBetweenAds));
  AdLock* lock = object().addComponent<AdLock>();
  lock->isRv = true;
  lock->life = delayBetweenAds;
}

void QuorrelRewardAd::OnRewardedVideoAdOpenedEvent() {
  Time::setTimeScale(0.0f);
  if (QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get()) {
    wrapper->handleAdShown(true);
    wrapper->createTimeScaleRescueCanvas();
  }
}

void QuorrelRewardAd::OnRewardedVideoAdRewardedEvent() { runOnce(rewardGrantedListener); }

void QuorrelRewardAd::OnRewardedVideoAdClosedEvent() {
  Time::setTimeScale(1.0f);
  Log::info("InterstitialAd -> (Reward) OnRewardedAdDismissedEvent");
  addLock();
  LoadRewardedAd();
  // An earned reward has already emptied the granted listener, so this can't pay twice. Without
  // one, an advertisement shown at 100 s pays when closed at 126 s, but not at exactly 125 s.
  if (Time::unscaledTime() - timeAdShown > kRescueAfterSeconds && rewardGrantedListener) {
    runOnce(rewardGrantedListener);
    Log::info("Rescuing reward grant");
  }
  // Runs after any late grant, so the closed listener can rely on the reward having been handed
  // out.
  runOnce(adClosedListener);
  if (QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get()) wrapper->handleAdHidden(true);
}

void QuorrelRewardAd::OnRewardedVideoAvailabilityChangedEvent(bool available) {
  if (!available) return;
  Log::info("InterstitialAd -> (Reward) OnRewardedAdLoadedEvent");
  retryAttempt = 0;
}

void QuorrelRewardAd::runOnce(Listener& listener) {
  Listener held = std::move(listener);
  // A moved-from std::function has an unspecified state, so it is cleared explicitly; the checks
  // that test a listener for emptiness depend on this.
  listener = nullptr;
  if (held) held();
}

namespace {

const engine::TypeRegistration<QuorrelRewardAd, engine::Behaviour> registration("QuorrelRewardAd", [](auto& t) {
  t.field("adUnitId", &QuorrelRewardAd::adUnitId).field("delayBetweenAds", &QuorrelRewardAd::delayBetweenAds);
});

}  // namespace
}  // namespace vandoly
