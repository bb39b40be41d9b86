#pragma once
// The earlier advertisement wrapper, kept with its per-platform unit ids. It
// adds its two adapters 7 s after start and refuses every request; the game
// asks QuorrelAdManager instead.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/economy/RewardAd.h"
#include "game/economy/TessmoInterstitialAd.h"

namespace vandoly {

class AdManager : public engine::Behaviour {
 public:
  static constexpr float kPreloadDelay = 7.0f;
  static constexpr int kFirstLevelOfInterstitials = 3;

  inline static engine::Ref<AdManager> Instance;

  float delayBeforeAllowingFirstInterstitial = 0.0f;
  std::string androidInterstitialAdUnitId;
  std::string androidRewardAdUnitId;
  std::string androidBannerAdUnitId;
  std::string iosInterstitialAdUnitId;
  std::string iosRewardAdUnitId;
  std::string iosBannerAdUnitId;
  float startTimestamp = 0.0f;
  engine::Ref<Tessmo::InterstitialAd> interstitialAd;
  engine::Ref<RewardAd> rewardAd;

  void onCreate() override { Instance = this; }
  void onStart() override;
  void PreloadAds();
  void showBannerAd() {}
  bool showInterstitialAd() { return false; }
  bool showRewardAd() { return false; }
  bool OnLevelComplete() { return false; }
  bool OnLevelFailed() { return false; }
  bool OnLevelSkipped() { return false; }
  bool OnRewardEarned() { return false; }
  bool isGameJustStarted() const;
};

}  // namespace vandoly
