#pragma once
// The registry of remote-configurable switches, one FeatureFlag field per
// switch, read as FeatureFlagsV2::Instance-><switch>.enabled() at the moment
// of use.
//
// On creation: every switch registers under its field name; the remote
// configuration (when ready) overrides switches whose remote key is their
// first 10 characters + a dimension letter and collects the level exclusions
// ("ExcldLvl..." keys); stored values are restored, winning over remote ones;
// every switch is stored at once. So a remote value decides a switch on the
// first run only. On start two remote A/B tests ("EasierGA", "IdleArcGA")
// apply their variants, which override stored values on every run.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/flow/FeatureFlag.h"

namespace vandoly {

class FeatureFlagsV2 : public engine::Behaviour {
 public:
  inline static engine::Ref<FeatureFlagsV2> Instance;

  // ---- switches, in declaration order ----
  FeatureFlag ik;
  FeatureFlag sliders;
  FeatureFlag slowMo;
  FeatureFlag avoidCameraMovementWhenTouchingIK;
  FeatureFlag allowDying;
  FeatureFlag allowPullingControlledLimb;
  FeatureFlag slowMoAfterHit;
  FeatureFlag keepIkActive;
  FeatureFlag quickCamera;
  FeatureFlag slowCameraWhenStepPoint;
  FeatureFlag bleedEffect;
  FeatureFlag vegnetteEffect;
  FeatureFlag vhrEffect;
  FeatureFlag speedTrailEffect;
  FeatureFlag playLightFeedback;
  FeatureFlag forceAutoplayWithIk;
  FeatureFlag swipeDetection;
  FeatureFlag pauseOnTouchDown;
  FeatureFlag autoAdvanceOnTouchUp;
  FeatureFlag onlyForcedSwipeDetection;
  FeatureFlag superLowFrequency;
  FeatureFlag preCreateIkSteps;
  FeatureFlag showTitleInsteadOfDetailedTutorial;
  FeatureFlag slowMoButtons;
  FeatureFlag dontDieWithoutBreakpoint;
  FeatureFlag moreGuidePoints;
  FeatureFlag autoCompleteMoreGuidePoints;
  FeatureFlag offsetTouchScreenPosToGuidePoint;
  FeatureFlag kickEnemyWhenOverlapping;
  FeatureFlag onlyOneFailurePerObstacle;
  FeatureFlag hitEnemyOnlyWhenTouched;
  FeatureFlag outlineCharacters;
  FeatureFlag previousLevelOrder;
  FeatureFlag dontDieMoreThan3TimesPerLevel;
  FeatureFlag dontMaintainFootRotation;
  FeatureFlag orientToCamera;
  FeatureFlag moreLimbsOnParkour;
  FeatureFlag idleArcade;

  float defaultAudioListenerVolume = 0.75f;

  // ---- run-time state ----
  std::vector<FeatureFlag*> flags;  // the registry, in declaration order
  std::vector<int> excludedLevels;  // list positions, 1-based; only grows

  void onCreate() override;
  void onStart() override { configureABTests(); }

  void initializeFlags();
  void initGaConfig();
  void loadFlags();
  void saveFlags();
  void configureABTests();
  // The remote value of key + "GA" as a variant 1 to 7, else -1.
  int GetConfigValue(const std::string& key);
  // "1" to "7" give 1 to 7; everything else -1.
  static int getValueAsInt(const std::string& value);
  void setEasierAbTestValue(int value);
  void setIdleArcadeAbTestValue(int value);
  bool isAnyLevelExcluded() const { return !excludedLevels.empty(); }
  bool isLevelExcluded(int levelIndex) const;

 private:
  void applyRemoteEntry(const std::string& key, const std::string& value, std::vector<FeatureFlag*>& overridden);
  void registerExcludedLevel(const std::string& key, const std::string& value);
};

}  // namespace vandoly
