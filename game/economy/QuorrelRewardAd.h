#pragma once
// The rewarded-advertisement adapter between the advertisement wrapper and
// the outside service (engine::Ads), added to the wrapper's object at set-up.
//
// Show hands a request to the service and, when it is being shown, holds the
// request's two listeners until the service's notifications use them:
//   opened  -> time scale 0 and the wrapper's rescue canvas
//   reward  -> the granted listener, once
//   closed  -> time scale 1, a rewarded lock of `delayBetweenAds` seconds, a
//              new load, the granted listener when the advertisement stayed
//              open more than 25 s without a reward ("Rescuing reward
//              grant"), the closed listener, the wrapper's handleAdHidden.
// Each listener runs at most once. `timeAdShown` is real time: scaled time
// stands still while the advertisement is open.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class QuorrelRewardAd : public engine::Behaviour {
 public:
  using Listener = std::function<void()>;

  // A second request this soon after a show is answered at once.
  static constexpr float kPendingSeconds = 3.0f;
  // An advertisement open longer than this earns its reward on close.
  static constexpr float kRescueAfterSeconds = 25.0f;

  std::string adUnitId;          // not used: the service knows its units
  float delayBetweenAds = 20.0f;  // life of the lock after each advertisement, seconds
  int retryAttempt = 0;
  Listener rewardGrantedListener;
  Listener adClosedListener;
  float timeAdShown = 0.0f;  // real time of the last show

  void onCreate() override;
  void onActivate() override;

  // True when the service is showing an advertisement for the request.
  bool Show(const std::string& placementName, Listener grantedListener, Listener closedListener);
  bool isRewardAdCurrentlyPending() const;
  void InitializeRewardedAds() { LoadRewardedAd(); }
  void LoadRewardedAd();
  void addLock();

  void OnRewardedVideoAdOpenedEvent();
  void OnRewardedVideoAdClosedEvent();
  void OnRewardedVideoAvailabilityChangedEvent(bool available);
  void OnRewardedVideoAdRewardedEvent();

 private:
  // Runs a held listener once: it is dropped before it runs, so a listener
  // that starts the next request keeps that request's listeners.
  static void runOnce(Listener& listener);
};

}  // namespace vandoly
