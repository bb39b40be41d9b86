#pragma once
// The advertisement wrapper of the game scene, reached through Instance: the
// only way the game asks for advertisements. It owns the policy in front of
// the outside service (engine::Ads), which it reaches through its two
// adapters, added to its object 6 s (scaled) after activation:
//
// - Interstitials (showInterstitialAd) are refused while the game has just
//   started: for `delayBeforeAllowingFirstInterstitial` seconds after
//   activation and while GameManager's level index is below `ABlevel`. The
//   adapter then refuses while an AdLock is live (the cooldown after each
//   interstitial, mock screen and rewarded advertisement) unless told to
//   ignore locks.
// - Rewarded requests (showRewardAd) carry the placement name of their
//   RewardAdPlacement. The granted listener runs at most once, when the
//   reward is earned or when an advertisement open more than 25 s (real
//   time) closes without one, and always before the closed listener. The
//   closed listener runs after every attempt that shows nothing and after the
//   advertisement closes. While it is open the game's time scale is 0.
// - Mock mode (FeatureFlags::useMockAds) shows `uiMockAdTemplate` for 2 s
//   instead; a rewarded mock runs only the granted listener.
// - A wifi monitor checks reachability every 5 s and opens the
//   internet-required screen after two offline checks in a row, when wifi is
//   required, from level 5 on and above `ABlevel`.
// - With FeatureFlags::adDelayWhenNoTouch above 1 s (and not bound to level
//   start and end), a monitor shows an interstitial after that long without
//   a touch. Bound to level start and end, content calls
//   registerTriggerAdOnNoTouch instead, which gives a regular level from the
//   fourth on its own TriggerAdOnNoTouch.
//
// Times are seconds of scaled game time unless said otherwise. Log lines of
// the adapters begin "InterstitialAd -> ".
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/economy/AdNotReadyFeedback.h"
#include "game/economy/MockAdUI.h"
#include "game/economy/QuorrelInterstitialAd.h"
#include "game/economy/QuorrelRewardAd.h"
#include "game/economy/TimeScaleRescueCanvas.h"
#include "game/economy/TouchTimestampMonitor.h"

namespace vandoly {

class QuorrelAdManager : public engine::Behaviour {
 public:
  enum class RewardAdPlacement {
    VIPLevel = 0,
    VIPProgression = 1,
    SkipLevel = 2,
    GemMiniGame = 3,
    GemStory = 4,
    Story = 5,
    CatPack = 6,
    DogPack = 7,
    GoatPack = 8,
    DinoPack = 9,
  };
  using Listener = std::function<void()>;

  static constexpr float kSetUpDelay = 6.0f;
  static constexpr float kMockAdSeconds = 2.0f;
  static constexpr float kWifiCheckPeriod = 5.0f;
  static constexpr float kVeryLongSinceLastAd = 45.0f;
  static constexpr float kAvoidNextInterstitialWithin = 40.0f;
  static constexpr float kNoTouchCheckPeriod = 1.5f;
  static constexpr float kNoTouchMinSinceLastAd = 15.0f;

  inline static engine::Ref<QuorrelAdManager> Instance;
  // Copied into new instances.
  inline static int defaultABLevel = 0;
  inline static int defaultABcooldown = 20;  // seconds

  // ---- fields in declaration order; ABlevel, ABcooldown and the first
  // delay start from the static defaults as an instance is made ----
  float startTimestamp = 0.0f;  // game time at activation
  engine::Ref<QuorrelInterstitialAd> interstitialAd;
  engine::Ref<QuorrelRewardAd> rewardAd;
  // Interstitials are refused while the current level index is below it.
  float ABlevel = static_cast<float>(defaultABLevel);
  // Seconds; the adapters' delayBetweenAds.
  float ABcooldown = static_cast<float>(defaultABcooldown);
  // Grace period after activation, seconds.
  float delayBeforeAllowingFirstInterstitial = static_cast<float>(defaultABcooldown);
  std::string endLevelPlacementName = "End_Level_Winnings";
  std::string skipLevelPlacementName = "Skip_Level";
  std::string gemMiniGamePlacementName = "Gem_Mini_Game";
  std::string gemStoryPlacementName = "Gem_Story";
  std::string specialLevelPlacementName_VIPLevel = "VIP_Level_RV";
  std::string specialLevelPlacementName_VIPProgression = "VIP_Progression_RV";
  std::string specialLevelPlacementName_Story = "Story_RV";
  std::string specialLevelPlacementName_CatPack = "CatPack_RV";
  std::string specialLevelPlacementName_DogPack = "DogPack_RV";
  std::string specialLevelPlacementName_GoatPack = "GoatPack_RV";
  std::string specialLevelPlacementName_DinoPack = "DinoPack_RV";
  std::string fallbackPlacementName = "Unknown_RV";
  float lastAdTimestamp = 0.0f;  // game time of the last advertisement of either kind
  float lastRvTimestamp = 0.0f;  // game time of the last rewarded advertisement
  bool requireAdWhenNavigatingToNextLevel = false;  // cleared by every interstitial request
  engine::Ref<MockAdUI> uiMockAdTemplate;
  engine::Ref<TimeScaleRescueCanvas> timeScaleRescueCanvasTemplate;
  engine::Ref<AdNotReadyFeedback> adNotReadyFeedback;
  bool wasInternetReachableLastTick = true;
  bool avoidShowingInterstitialNextTime = false;
  bool unmuteMusicWhenAdHidden = false;
  bool isAdCurrentlyDisplayed = false;

  void onCreate() override { Instance = this; }
  void onActivate() override;

  // ---- requests ----
  // Whether an interstitial (or its mock) is shown.
  bool showInterstitialAd(bool ignoreAdLock);
  void showRewardAd(RewardAdPlacement placement, Listener grantedListener, Listener closedListener,
                    engine::Transform* touchedTransform);
  void showRewardAd(const std::string& placementName, Listener grantedListener, Listener closedListener,
                    engine::Transform* touchedTransform);
  // The level flow asks this when the player restarts a level (virtual, so
  // the level flow's tests can count the moments).
  virtual bool handleLevelLoaded() { return showInterstitialAd(false); }
  void showBannerAd() {}
  void hideAds() {}

  // ---- queries ----
  std::string getPlacementName(RewardAdPlacement placement) const;
  bool isGameJustStarted() const;
  bool hasItBeenVeryLongSinceLastAd() const;
  // Clears the flag it answers from.
  bool shouldAvoidShowingInterstitialNextTime();
  bool isLocked() const { return isLockedOn(object()); }
  bool isLockedByRv() const;
  bool isRewardedVideoAvailable() const;
  bool isOffline() const;
  float getABcooldown() const { return ABcooldown; }
  float getABlevel() const { return ABlevel; }
  float getLastRvTimestamp() const { return lastRvTimestamp; }
  // A live AdLock on `holder` or its children to depth 5.
  static bool isLockedOn(const engine::SceneObject& holder);

  // ---- tuning by the feature settings ----
  void forceInterstitialLevel(int levelIndex);
  // Sets the cooldown and the first-interstitial delay.
  void forceInterstitialAdCooldown(int cooldown);
  // Applies the rewarded-lock settings of FeatureFlags to the reward adapter
  // and starts the no-touch monitor when the settings ask for it.
  void evaluateFeatureFlags();
  // Every 1.5 s: an interstitial when the player has not touched the screen
  // for `adDelayWhenNoTouch` seconds, the last advertisement was more than
  // 15 s ago, nothing locks interstitials and a regular level is loaded.
  // Only one monitor runs.
  engine::Routine monitorNoTouchInterstitials(float adDelayWhenNoTouch);
  // Offered to level content (a level template names the wrapper of the
  // game scene through its template, so this acts on Instance, the running
  // one). A frame later the loaded level gets a TriggerAdOnNoTouch when the
  // settings bind the no-touch interstitials to levels and the level allows.
  void registerTriggerAdOnNoTouch(bool ignoreLevelInitialization);
  engine::Routine doRegisterTriggerAdOnNoTouch(bool ignoreLevelInitialization);

  // ---- the adapters' notifications ----
  void handleAdShown(bool isRv);
  void handleAdHidden(bool isRv);
  void createTimeScaleRescueCanvas();

  // Whether the mock screen is shown; `callback` runs when it has gone.
  bool showMockAd(const std::string& title, Listener callback, bool interstitial);
  void showNoAdFeedback(engine::Transform* touchedTransform);

 private:
  void setUp();
  engine::Routine doSetUp();
  engine::Routine doShowMockAd(engine::Ref<MockAdUI> screen, Listener callback);
  engine::Routine doMonitorWifi();
  void checkWifi();
  int currentLevelIndex() const;
  bool isNoTouchInterstitialDue(const TouchTimestampMonitor& touches, float adDelayWhenNoTouch) const;
  bool mayAddLevelTrigger(bool ignoreLevelInitialization) const;
};

}  // namespace vandoly
