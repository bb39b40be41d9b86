/*
 * Calls the static vibration entry points and reads what reaches the world's haptics recorder. A
 * table pairs event functions with their presets, so the tests can walk through it instead of
 * naming each one. The recorder keeps its pulses between calls, which is why a round clears them
 * first. Two switches gate the events, while the raw preset call depends on the device test
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/services/Application.h"
#include "engine/services/HapticsRecorder.h"
#include "game/feedback/Constants.h"
#include "game/feedback/VibrationManager.h"
#include "tests/game/feedback/FeedbackTest.h"

namespace vandoly {
namespace {

using engine::HapticPreset;
using testing::FeedbackTest;

class HapticsTest : public FeedbackTest {
 protected:
  // The API level set by the device test is static state, so it is reset here or it would carry
  // over into the next test.
  ~HapticsTest() override { engine::Application::reset(); }

  engine::HapticsRecorder& haptics = engine::HapticsRecorder::of(world);

  // Every event entry point with the preset it plays.
  struct EntryPoint {
    const char* name;
    void (*call)();
    HapticPreset preset;
  };
  static constexpr EntryPoint kEntryPoints[] = {
      {"vibrateGuidePointImpact", &VibrationManager::vibrateGuidePointImpact, HapticPreset::LightImpact},
      {"vibrateGuidePointBrushedImpact", &VibrationManager::vibrateGuidePointBrushedImpact, HapticPreset::Selection},
      {"vibrateMediumImpact", &VibrationManager::vibrateMediumImpact, HapticPreset::MediumImpact},
      {"vibrateSuccess", &VibrationManager::vibrateSuccess, HapticPreset::Success},
      {"vibrateFailure", &VibrationManager::vibrateFailure, HapticPreset::Failure},
      {"handleEnemyDied", &VibrationManager::handleEnemyDied, HapticPreset::MediumImpact},
      {"playLightHaptic", &VibrationManager::playLightHaptic, HapticPreset::LightImpact},
      {"playSelectionHaptic", &VibrationManager::playSelectionHaptic, HapticPreset::Selection},
  };

  void callEveryEntryPoint() {
    for (const EntryPoint& e : kEntryPoints) e.call();
  }
};

TEST_F(HapticsTest, EachEventPlaysItsPresetOnceWhileBothSwitchesAreOn) {
  for (const EntryPoint& e : kEntryPoints) {
    haptics.clearPulses();
    e.call();
    // Stops the test on a wrong count, because the next line indexes the first pulse.
    ASSERT_EQ(haptics.pulses().size(), 1u) << e.name;
    EXPECT_EQ(haptics.pulses()[0].preset, e.preset) << e.name;
  }
}

TEST_F(HapticsTest, EitherSwitchOffSilencesEveryEventButNotTheRawPreset) {
  struct Case {
    bool settingsSwitch;
    bool storedSwitch;
  };
  for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    haptics.clearPulses();
    Tessmo::Constants::hapticsEnabled = c.settingsSwitch;
    flags->vibrationEnabled = c.storedSwitch;
    EXPECT_FALSE(VibrationManager::isVibrationEnabled());
    callEveryEntryPoint();
    EXPECT_TRUE(haptics.pulses().empty()) << c.settingsSwitch << c.storedSwitch;
    // The switches of this case still hold, yet the raw call takes the count from 0 to 1.
    VibrationManager::vibrate(HapticPreset::HeavyImpact);
    EXPECT_EQ(haptics.pulses().size(), 1u);
  }
  Tessmo::Constants::hapticsEnabled = true;
  flags->vibrationEnabled = true;
  // Both switches are on again, so the false below can only come from the missing flags instance.
  FeatureFlags::Instance = nullptr;  // before the game scene
  EXPECT_FALSE(VibrationManager::isVibrationEnabled());
}

TEST_F(HapticsTest, TheRawPresetNeedsAdvancedHapticsAboveApiLevelTwentyFive) {
  struct Case {
    bool advanced;
    int apiLevel;
    bool plays;
  };
  // The level limit is exclusive: 26 plays and 25 does not. Level 30 without advanced haptics
  // shows that a high level alone is not enough.
  for (Case c : {Case{true, 26, true}, Case{true, 25, false}, Case{false, 30, false}}) {
    haptics.clearPulses();
    haptics.settings.advancedHaptics = c.advanced;
    engine::Application::setPlatformApiLevel(c.apiLevel);
    EXPECT_EQ(VibrationManager::isHapticsSupported(), c.plays);
    VibrationManager::vibrate(HapticPreset::Warning);
    EXPECT_EQ(haptics.pulses().size(), c.plays ? 1u : 0u) << c.advanced << c.apiLevel;
  }
  // The event entry points leave the device test to the library, which records an unplayed pulse.
  haptics.clearPulses();
  // The last case left advanced haptics off, so the device still counts as unsupported here.
  VibrationManager::vibrateSuccess();
  ASSERT_EQ(haptics.pulses().size(), 1u);
  EXPECT_FALSE(haptics.pulses()[0].played);
}

}  // namespace
}  // namespace vandoly
