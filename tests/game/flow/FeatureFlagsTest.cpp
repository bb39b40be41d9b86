#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/SceneHost.h"
#include "engine/log/Log.h"
#include "engine/services/WallClock.h"
#include "game/common/TimeUtils.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/FeatureFlags.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace vandoly {
namespace {

using engine::AnalyticsEventKind;
using engine::Preferences;
using testing::addLive;
using testing::GameRun;

class FeatureFlagsTest : public ::testing::Test {
 protected:
  FeatureFlagsTest() { engine::Log::setConsoleOutput(false); }
  ~FeatureFlagsTest() override {
    engine::Log::setConsoleOutput(true);
    engine::WallClock::useSystem();
    QuorrelAdManager::defaultABLevel = 0;
    QuorrelAdManager::defaultABcooldown = 20;
  }

  // The settings as the scene gives them, at the given app version.
  static FeatureFlags& sceneFlags(float appVersion, const std::function<void(FeatureFlags&)>& scene = {}) {
    return addLive<FeatureFlags>("Flags", [&](FeatureFlags& f) {
      f.currentAppVersion = appVersion;
      if (scene) scene(f);
    });
  }

  engine::LogCapture log;
  engine::testing::ServiceTestFolder data;
};

TEST_F(FeatureFlagsTest, TheFirstRunIsRememberedAndStoredSettingsComeBackOnTheNext) {
  {
    GameRun first(data.path(), std::nullopt);
    FeatureFlags& flags = sceneFlags(2.5f);
    EXPECT_TRUE(flags.firstLaunch);
    EXPECT_FLOAT_EQ(flags.originalAppVersion, 2.5f);
    flags.vibrationEnabled = false;  // the settings panel
    flags.music = true;
    flags.useMockAds = true;  // not stored
    flags.acknowledgeFirstLaunch();
    EXPECT_EQ(Preferences::getInt("tsAppFirstLaunch", -1), 0);
  }
  GameRun second(data.path(), std::nullopt);
  FeatureFlags& flags = sceneFlags(3.0f);
  EXPECT_FALSE(flags.firstLaunch);
  EXPECT_FLOAT_EQ(flags.originalAppVersion, 2.5f);
  EXPECT_FALSE(flags.vibrationEnabled);
  EXPECT_TRUE(flags.music);
  EXPECT_FALSE(flags.useMockAds);
}

TEST_F(FeatureFlagsTest, AStoredBoolOtherThanOneReadsFalse) {
  GameRun run(data.path(), std::nullopt);
  Preferences::setInt("abMusic", 2);
  Preferences::setInt("abToonShader", 1);
  FeatureFlags& flags = sceneFlags(1.0f, [](FeatureFlags& f) { f.music = true; });
  EXPECT_FALSE(flags.music);
  EXPECT_TRUE(flags.toonShader);
  EXPECT_FALSE(flags.welcomeBack);  // nothing stored: the scene value
}

TEST_F(FeatureFlagsTest, SavingStoresEveryStoredFieldInItsFormAndFlushes) {
  GameRun run(data.path(), std::nullopt);
  FeatureFlags& flags = sceneFlags(1.0f);
  flags.vipForRv = true;
  flags.adDelayWhenNoTouch = 7.5f;
  flags.notificationDays = 2;
  flags.saveState();
  // A second connection sees only what was committed.
  engine::PreferenceStore committed(data.path());
  EXPECT_EQ(committed.getInt("abVipForRv", -1), 1);
  EXPECT_EQ(committed.getInt("abSkipButton", -1), 0);
  EXPECT_FLOAT_EQ(committed.getFloat("abAdDelayWhenNoTouch", 0), 7.5f);
  EXPECT_EQ(committed.getInt("abNotifs2Days", -1), 2);
  EXPECT_EQ(committed.getInt("abLevelsOn", 0), -1);
  EXPECT_FLOAT_EQ(committed.getFloat("tessmoOriginalAppVersion", 0), 1.0f);
  EXPECT_EQ(committed.getInt("vibrationEnabled", -1), 1);
  EXPECT_FALSE(committed.hasKey("useMockAds"));
}

TEST_F(FeatureFlagsTest, TheTestersDelaySwitchMakesEachMinuteAnHour) {
  GameRun run(data.path(), std::nullopt);
  FeatureFlags& flags = sceneFlags(1.0f);
  engine::WallClock::fix(engine::DateTime{2001, 1, 2}, 0);
  EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 24.0);
  flags.emulateDelaySinceLaunch = true;
  EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 1440.0);
}

TEST_F(FeatureFlagsTest, VariantSettersSetTheirDimensionChangeTheirSettingsAndSave) {
  GameRun run(data.path(), std::nullopt);
  auto& ads = addLive<QuorrelAdManager>("Ads");
  struct Case {
    const char* setter;
    void (FeatureFlags::*set)(int);
    int value;
    int dimension;  // 0: no dimension for this number
    const char* letter;
    std::function<bool(const FeatureFlags&)> changed;
    bool logged;
  };
  const Case cases[] = {
      {"setInterstitialTuningAbTestValue", &FeatureFlags::setInterstitialTuningAbTestValue, 1, 1, "B",
       [&](auto&) { return ads.ABlevel == 4; }, true},
      {"setInterstitialTuningAbTestValue", &FeatureFlags::setInterstitialTuningAbTestValue, 3, 1, "D",
       [&](auto&) { return ads.ABcooldown == 25 && ads.delayBeforeAllowingFirstInterstitial == 25; }, true},
      {"setInterstitialTuningAbTestValue", &FeatureFlags::setInterstitialTuningAbTestValue, 4, 1, "E",
       [](auto& f) { return f.adBeforeWin; }, true},
      {"setRvTuningAbTestValue", &FeatureFlags::setRvTuningAbTestValue, 2, 2, "C",
       [](auto& f) { return f.vipForRv && f.noAdAfterRv; }, true},
      {"setRvTuningAbTestValue", &FeatureFlags::setRvTuningAbTestValue, 5, 2, "F",
       [](auto& f) { return !f.guidePointBrushing; }, true},
      {"setLessFrictionAbTestValue", &FeatureFlags::setLessFrictionAbTestValue, 6, 0, "", [](auto&) { return true; },
       true},
      {"setLessFrictionAbTestValue", &FeatureFlags::setLessFrictionAbTestValue, 7, 2, "G",
       [](auto& f) { return f.wifiRequired; }, true},
      {"setNoTouchInterstitialsAbTestValue", &FeatureFlags::setNoTouchInterstitialsAbTestValue, 2, 1, "C",
       [](auto& f) { return f.adDelayWhenNoTouch == 10 && f.adDelayWhenNoTouchTriggerAtLevelStartAndEnd; }, true},
      {"setNoTouchInterstitialsAbTestValue", &FeatureFlags::setNoTouchInterstitialsAbTestValue, 4, 1, "E",
       [](auto& f) { return f.adDelayWhenNoTouch == 15 && !f.adDelayWhenNoTouchTriggerAtLevelStartAndEnd; }, true},
      {"setNoTouchInterstitialsAbTestValue", &FeatureFlags::setNoTouchInterstitialsAbTestValue, 7, 1, "H",
       [&](auto&) { return ads.ABcooldown == 20; }, true},
      {"setMultiplierAbTestValue", &FeatureFlags::setMultiplierAbTestValue, 2, 1, "C",
       [](auto& f) { return f.showHomeDeco && !f.currencyMultiplier; }, false},
      {"setMultiplierAbTestValue", &FeatureFlags::setMultiplierAbTestValue, 6, 2, "G",
       [](auto& f) { return f.notifications && f.notificationDays == 2; }, false},
      {"setNotifsAbTestValue", &FeatureFlags::setNotifsAbTestValue, 4, 2, "E",
       [](auto& f) { return f.notifications && f.notificationDays == 2 && f.doubleNotification; }, true},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.setter) + " " + std::to_string(c.value);
    Preferences::deleteAll();
    run.analytics.clearEvents();
    log.clear();
    FeatureFlags& flags = sceneFlags(1.0f, [](FeatureFlags& f) {
      f.guidePointBrushing = true;
      f.currencyMultiplier = true;
    });
    (flags.*c.set)(c.value);
    const auto& events = run.analytics.events();
    const auto dimensions = std::count_if(events.begin(), events.end(),
                                          [](auto& e) { return e.kind == AnalyticsEventKind::CustomDimension; });
    EXPECT_EQ(dimensions, c.dimension ? 1 : 0) << label;
    if (c.dimension) {
      EXPECT_EQ(run.analytics.customDimension(c.dimension), c.letter) << label;
    }
    EXPECT_TRUE(c.changed(flags)) << label;
    EXPECT_TRUE(Preferences::hasKey("abVipForRv")) << label;  // saved
    EXPECT_EQ(log.contains(label.substr(0, label.find(' ')) + ": " + std::to_string(c.value)), c.logged) << label;
    engine::destroyImmediate(&flags.object());
  }

  engine::destroyImmediate(&ads.object());
  FeatureFlags& flags = sceneFlags(1.0f);
  flags.setInterstitialTuningAbTestValue(1);  // no advertisement wrapper: the rest still applies
  EXPECT_EQ(run.analytics.customDimension(1), "B");
}

}  // namespace
}  // namespace vandoly
