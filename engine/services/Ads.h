#pragma once
// The advertisement mediation service: interstitial and rewarded
// advertisements by placement name. The game reaches it as `Ads::current()`
// (only through its advertisement wrapper); on this machine that is the
// AdsSimulator of the running World (AdsSimulator.h).
//
//   auto& ads = engine::Ads::current();
//   ads.initialize();
//   ads.rewardedClosed.add([](const std::string& placement) { ... });
//   ads.rewardEarned.add([](const std::string& placement) { grant(); });
//   ads.loadRewarded();
//   if (!ads.showRewarded("Skip_Level")) showNotReady();
//
// Notifications are delivered on the main thread in the frame loop (Input
// phase), never inside the call that caused them. A placement name is sent as
// given: the service knows no list of them. Banners are accepted and ignored.
#include <string>

#include "engine/runtime/Event.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded };

const char* adFormatName(AdFormat format);

class Ads {
 public:
  virtual ~Ads() = default;

  // The service of the running World; throws std::logic_error when no World runs.
  static Ads& current();

  virtual void initialize() = 0;
  virtual bool isInitialized() const = 0;

  // Fetch an advertisement; `interstitialLoaded` or `rewardedAvailabilityChanged`
  // tells when one is there.
  virtual void loadInterstitial() = 0;
  virtual void loadRewarded() = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual bool isRewardedAvailable() const = 0;

  // True when the advertisement is being shown: its opened and closed
  // notifications follow. False when it is not (nothing follows).
  virtual bool showInterstitial(const std::string& placement) = 0;
  virtual bool showRewarded(const std::string& placement) = 0;

  virtual void showBanner(const std::string& placement) = 0;
  virtual void hideBanner() = 0;

  // Notifications (placement of the advertisement they concern).
  Event<> interstitialLoaded;
  Event<const std::string&> interstitialOpened;
  Event<const std::string&> interstitialClosed;
  Event<const std::string&> rewardedOpened;
  Event<const std::string&> rewardedClosed;
  Event<bool> rewardedAvailabilityChanged;
  // The player watched enough to earn the reward; at most once per showing.
  Event<const std::string&> rewardEarned;
};

}  // namespace engine
