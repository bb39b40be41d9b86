#pragma once
// The single bag of A/B and feature settings of the game scene, read as
// fields of FeatureFlags::Instance at the moment of use.
//
// Values start from the scene; most are stored in the preference store under
// fixed keys (FeatureFlags.cpp holds the table) and restored on creation,
// before anything reads them. A field without a key returns to its scene
// value at every start. Writers change fields and call saveState(), which
// stores every stored field and flushes. Bools are stored as ints 1/0 and
// read as true only for 1.
//
// The variant setters apply a remote A/B variant: an analytics dimension
// letter, the variant's changes, saveState(), and a log line with the
// setter's name and the variant number.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class FeatureFlags : public engine::Behaviour {
 public:
  inline static engine::Ref<FeatureFlags> Instance;

  // In declaration order; the stored ones and their keys are the table in
  // FeatureFlags.cpp.
  bool debugLoggingEnabled = true;
  bool useGreenCircleHints = true;
  bool useFlatColorGreenCircleHints = false;
  bool useThickerCircleHints = false;
  bool useMockAds = false;
  bool vibrationEnabled = true;  // the settings panel's switch
  bool showDebugLevelNavigationButtons = false;
  bool easierGame = false;
  bool wifiRequired = false;
  bool adBeforeWin = false;
  bool dynamicDifficulty = false;
  bool showReplayButton = false;
  bool noAdAfterStoryLevel = false;
  bool delay30AfterRV = false;
  bool showGemButton = false;
  bool adAfterFail = false;
  bool dynamicCutSceneSkip = false;
  bool welcomeBack = false;
  bool emulateDelaySinceLaunch = false;  // each real minute counts as an hour (TimeUtils)
  bool adDelayWhenNoTouchTriggerAtLevelStartAndEnd = false;
  float adDelayWhenNoTouch = -1.0f;  // seconds; -1 or 0 is off
  bool storyEconomy = false;
  bool gemRv300 = false;
  bool noAdAfterFail = false;
  bool noAdAfterRv = false;
  bool testHapticsForLowEndDevices = false;
  int hapticsDefinitionIndex = -1;  // -1: no preset
  bool toonShader = false;
  int levelsOn = -1;
  bool guidePointBrushing = false;
  bool music = false;
  bool voiceOver = false;
  bool specialLevels = false;
  bool fasterContinueButton = false;
  bool fasterSecondContinueButton = false;
  bool allowEasyBasedOnLevelDuration = false;
  bool skipButton = false;
  bool vipForRv = false;
  bool louderSfx = false;
  bool abLevelOrder = false;
  bool delaySecondStoryLevel = false;
  bool firstStoryLevelFree = false;
  bool easierStart = false;
  bool voiceOverForNonEnglish = false;
  bool strictNoWifi = false;
  bool doNotShowGemButton = false;
  bool showHomeDeco = false;
  bool currencyMultiplier = false;
  bool showCurrencyMultiplierAfterStory = false;
  bool allowAdDuringFirstStoryLevel = false;
  bool notifications = false;
  int notificationDays = 0;
  bool requireDelayForNotifs = false;
  bool doubleNotification = false;
  bool continuousVibration = false;
  bool noBoostOnStoryProgression = false;
  bool firstLaunch = false;         // reads true until something is stored
  float originalAppVersion = 0.0f;  // the app version at first install
  float currentAppVersion = 0.0f;
  bool isTestActive = false;
  std::string activeTestKey;
  int activeTestValue = 0;

  void onCreate() override;

  void loadState();
  // Stores every stored field and flushes the preference store.
  void saveState();
  // The int 1/0 form, without a flush.
  bool getPersistedBool(const std::string& key, bool defaultValue) const;
  void setPersistedBool(const std::string& key, bool value);
  void acknowledgeFirstLaunch();

  void setInterstitialTuningAbTestValue(int value);
  void setRvTuningAbTestValue(int value);
  void setLessFrictionAbTestValue(int value);
  void setNoTouchInterstitialsAbTestValue(int value);
  void setMultiplierAbTestValue(int value);
  void setNotifsAbTestValue(int value);
};

}  // namespace vandoly
