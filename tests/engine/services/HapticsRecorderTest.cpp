/*
 * Plays pulses through the haptics service of a test world and compares the recorded list and the
 * log lines with expected values. The recorder's settings and the process-wide Application state
 * are varied to see how they show up in the recorder's answers.
 */
#include "engine/services/HapticsRecorder.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/services/Application.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class HapticsRecorderTest : public testing::WorldTest {
 protected:
  // The API level set through Application outlives the world, so it is reset for the next test.
  ~HapticsRecorderTest() override { Application::reset(); }
  HapticsRecorder& haptics = HapticsRecorder::of(world);
};

HapticPulse preset(HapticPreset p, bool played = true) { return {false, p, 0.0f, 0.0f, played}; }
// An emphasis pulse carries Selection in its preset field, where no preset applies.
HapticPulse emphasis(float a, float f, bool played = true) { return {true, HapticPreset::Selection, a, f, played}; }

TEST_F(HapticsRecorderTest, EveryPulseIsRecordedInOrderAndLogged) {
  Haptics& current = Haptics::current();
  current.play(HapticPreset::Success);
  current.playEmphasis(0.25f, 0.75f);
  current.play(HapticPreset::HeavyImpact);
  EXPECT_EQ(haptics.pulses(), (std::vector<HapticPulse>{preset(HapticPreset::Success), emphasis(0.25f, 0.75f),
                                                       preset(HapticPreset::HeavyImpact)}));
  EXPECT_TRUE(log.contains("Haptics: preset Success"));
  EXPECT_TRUE(log.contains("Haptics: emphasis amplitude 0.25 frequency 0.75"));
}

TEST_F(HapticsRecorderTest, EmphasisValuesAreClampedToTheUnitRange) {
  haptics.playEmphasis(-1.0f, 3.0f);
  // NaN fails every ordered comparison, so clamping by plain comparisons need not catch it; it has
  // to end up as 0.
  haptics.playEmphasis(std::numeric_limits<float>::quiet_NaN(), 1.0f);
  EXPECT_EQ(haptics.pulses(), (std::vector<HapticPulse>{emphasis(0.0f, 1.0f), emphasis(0.0f, 1.0f)}));
}

TEST_F(HapticsRecorderTest, ADeviceWithoutAdvancedHapticsRecordsPulsesAsNotPlayed) {
  haptics.settings.advancedHaptics = false;
  EXPECT_FALSE(haptics.supportsAdvancedHaptics());
  haptics.play(HapticPreset::Failure);
  EXPECT_EQ(haptics.pulses(), (std::vector<HapticPulse>{preset(HapticPreset::Failure, false)}));
  EXPECT_TRUE(log.contains("Haptics: preset Failure (not played: no advanced haptics on this device)"));
}

TEST_F(HapticsRecorderTest, ThePlatformVersionIsTheApplicationsApiLevel) {
  EXPECT_EQ(haptics.platformVersion(), 30);
  Application::setPlatformApiLevel(25);
  // The same recorder answers 25 after 30, so the level is looked up at the call and not kept.
  EXPECT_EQ(haptics.platformVersion(), 25);
}

}  // namespace
}  // namespace engine
