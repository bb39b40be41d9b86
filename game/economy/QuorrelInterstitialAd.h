#pragma once
// The interstitial adapter between the advertisement wrapper and the outside
// service (engine::Ads), added to the wrapper's object at set-up.
//
// Show refuses while an advertisement lock is live unless told to ignore it;
// an interstitial the service shows stamps the wrapper's `lastAdTimestamp`
// and adds a lock of `delayBetweenAds` seconds, which is the cooldown between
// interstitials. Its opened and closed notifications reach the wrapper's
// handleAdShown / handleAdHidden.
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class QuorrelInterstitialAd : public engine::Behaviour {
 public:
  float delayBetweenAds = 20.0f;  // seconds
  int retryAttempt = 0;
  std::string placementName;

  void onCreate() override;

  bool Show(bool ignoreAdLock);
  void addLock();
  bool isLocked() const;
  void OnInterstitialLoadedEvent();
};

}  // namespace vandoly
