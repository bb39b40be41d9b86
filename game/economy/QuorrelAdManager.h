#pragma once
// The advertisement wrapper of the game scene, reached through Instance.
// Every advertisement request of the game goes through it; the feature
// settings tune when interstitials may show.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class QuorrelAdManager : public engine::Behaviour {
 public:
  inline static engine::Ref<QuorrelAdManager> Instance;
  // Copied into new instances.
  inline static int defaultABLevel = 0;
  inline static int defaultABcooldown = 20;  // seconds

  // Interstitials are refused while the current level index is below it.
  float ABlevel = static_cast<float>(defaultABLevel);
  // Seconds between advertisements.
  float ABcooldown = static_cast<float>(defaultABcooldown);
  // Grace period after activation, seconds.
  float delayBeforeAllowingFirstInterstitial = static_cast<float>(defaultABcooldown);

  void onCreate() override { Instance = this; }

  void forceInterstitialLevel(int levelIndex);
  // Sets the cooldown and the first-interstitial delay.
  void forceInterstitialAdCooldown(int seconds);
  // Re-applies the advertisement settings of FeatureFlags to the adapters;
  // they are added when the advertisement service is set up.
  void evaluateFeatureFlags() {}
  // Called as a level is restarted: the place where an interstitial may show
  // (asked without ignoring the advertisement lock) once the advertisement
  // service is set up.
  virtual void handleLevelLoaded() {}
};

}  // namespace vandoly
