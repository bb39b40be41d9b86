// The haptic components: the raw preset pulse, the drag pulses that follow
// the finger's speed through the level's touch source, and the silent
// progress markers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/HapticsRecorder.h"
#include "game/feedback/Constants.h"
#include "game/feedback/HapticBasedOnMovementVelocity.h"
#include "game/feedback/HapticBasedOnProgress.h"
#include "game/feedback/HapticsConstants.h"
#include "game/feedback/PredefinedHapticBasedOnProgress.h"
#include "game/feedback/TriggerVibration.h"
#include "game/flow/Level.h"
#include "game/posing/InputManager.h"
#include "game/timeline/CustomValueProgressProvider.h"
#include "tests/game/feedback/FeedbackTest.h"

namespace vandoly {
namespace {

using engine::HapticPreset;
using testing::FeedbackTest;

class HapticComponents : public FeedbackTest {
 protected:
  // The scales are static and outlive the test. Setting them back to zero restores the start
  // values that the test of silent pulses depends on.
  ~HapticComponents() override { tune(0.0f, 0.0f, 0.0f, 0.0f); }

  static void tune(float intensity, float sharpness, float intensityRange, float sharpnessRange) {
    HapticsConstants::hapticIntensityScale = intensity;
    HapticsConstants::hapticSharpnessScale = sharpness;
    HapticsConstants::hapticIntensityRangeScale = intensityRange;
    HapticsConstants::hapticSharpnessRangeScale = sharpnessRange;
  }

  // The record of every pulse sent in this world. The tests judge the components by it.
  engine::HapticsRecorder& haptics = engine::HapticsRecorder::of(world);
};

TEST_F(HapticComponents, TheVibrationComponentIgnoresThePlayersSwitchesButNotTheDevice) {
  Tessmo::Constants::hapticsEnabled = false;
  flags->vibrationEnabled = false;
  engine::SceneObject& o = makeObject("Buzz");
  o.setActive(false);
  auto* buzz = o.addComponent<TriggerVibration>();
  buzz->type = HapticPreset::HeavyImpact;
  o.setActive(true);
  // Activation has already sent one pulse and this call sends the second. Both are played although
  // the two player switches are off.
  buzz->vibrate();
  ASSERT_EQ(haptics.pulses().size(), 2u);
  EXPECT_EQ(haptics.pulses()[0].preset, HapticPreset::HeavyImpact);
  EXPECT_TRUE(haptics.pulses()[1].played);

  haptics.settings.advancedHaptics = false;  // an older phone: not even asked
  buzz->vibrate();
  EXPECT_EQ(haptics.pulses().size(), 2u);
}

// A level with its touch source and the drag haptics below it.
class DragHaptics : public HapticComponents {
 protected:
  DragHaptics() {
    engine::SceneObject& levelObject = makeObject("Level");
    // The level stays inactive while it is put together, so the touch source and the drag settings
    // are in place before any component starts.
    levelObject.setActive(false);
    levelObject.addComponent<Level>();
    input = levelObject.addComponent<InputManager>();
    // The drag object sits two levels below the level object, so the touch source has to be found
    // through its ancestors.
    engine::SceneObject& holder = makeObject("Drag", &makeObject("Props", &levelObject));
    drag = holder.addComponent<HapticBasedOnMovementVelocity>();
    drag->hapticIntensity = 0.2f;
    drag->hapticLinearIntensityRange = 0.6f;
    drag->hapticSharpness = 0.3f;
    drag->hapticLinearSharpnessRange = 0.5f;
    levelObject.setActive(true);
    // One frame lets the drag component pick up the touch source before a test sends it a move.
    stepFrames(1);
  }
  // One move of the finger by `pixels`, as the touch source reports it.
  void move(float pixels) { input->touchMovementListeners.invoke(engine::Vec2(0.0f, pixels)); }

  InputManager* input = nullptr;
  HapticBasedOnMovementVelocity* drag = nullptr;
};

TEST_F(DragHaptics, ThePulseGrowsWithTheTravelPerPeriodUpToFullSpeed) {
  tune(1.0f, 1.0f, 1.0f, 1.0f);
  ASSERT_EQ(drag->inputManager.get(), input);
  struct Case {
    float pixels;
    bool pulse;
    float n;  // the speed share
  };
  // minDistance 0.05 and maxDistance 0.2 of travel: 5 and 20 pixels.
  const Case cases[] = {{3.0f, false, 0.0f}, {5.0f, false, 0.0f},  {5.75f, true, 0.05f},
                        {12.5f, true, 0.5f}, {20.0f, true, 1.0f},  {80.0f, true, 1.0f}};
  for (Case c : cases) {
    haptics.clearPulses();
    stepFrames(1);  // a fresh period
    move(c.pixels);
    ASSERT_EQ(haptics.pulses().size(), c.pulse ? 1u : 0u) << c.pixels;
    if (!c.pulse) continue;
    EXPECT_TRUE(haptics.pulses()[0].emphasis);
    EXPECT_NEAR(haptics.pulses()[0].amplitude, 0.2f + c.n * 0.6f, 1e-4f) << c.pixels;
    EXPECT_NEAR(haptics.pulses()[0].frequency, 0.3f + c.n * 0.5f, 1e-4f) << c.pixels;
    // A pulse uses up the collected travel, so the next period starts again from zero.
    EXPECT_FLOAT_EQ(drag->accumulatedDistanceSinceLastHapticHit, 0.0f);
  }
}

TEST_F(DragHaptics, TheTuningScalesShapeThePulseAndStartAtSilence) {
  move(20.0f);  // n = 1 with the start values: amplitude and frequency 0
  // A pulse of zero strength is still sent and recorded.
  ASSERT_EQ(haptics.pulses().size(), 1u);
  EXPECT_FLOAT_EQ(haptics.pulses()[0].amplitude, 0.0f);
  EXPECT_FLOAT_EQ(haptics.pulses()[0].frequency, 0.0f);

  tune(0.5f, 2.0f, 0.5f, 0.0f);
  stepFrames(1);
  move(20.0f);
  ASSERT_EQ(haptics.pulses().size(), 2u);
  // The range scale applies to the speed-dependent part alone and the main scale to the whole sum:
  // (0.2 + 0.3) * 0.5 = 0.25. For the frequency, the range scale of 0 removes the speed part,
  // which leaves 0.3 * 2 = 0.6.
  EXPECT_NEAR(haptics.pulses()[1].amplitude, (0.2f + 0.6f * 0.5f) * 0.5f, 1e-5f);
  EXPECT_NEAR(haptics.pulses()[1].frequency, 0.3f * 2.0f, 1e-5f);  // clamped to 1 by the library only above it
}

TEST_F(DragHaptics, TravelCollectsWithinAPeriodAndTheClockAdvancesOnePeriodAtATime) {
  tune(1.0f, 1.0f, 1.0f, 1.0f);
  drag->hapticHitPeriod = 1.0f;
  drag->lastHapticHitTimestamp = 100.0f;  // the clock is ahead: every move waits
  move(4.0f);
  move(4.0f);
  EXPECT_TRUE(haptics.pulses().empty());
  // Two moves of 0.04 each. The waiting travel is kept, not lost, and counts towards the next
  // pulse.
  EXPECT_NEAR(drag->accumulatedDistanceSinceLastHapticHit, 0.08f, 1e-6f);

  drag->lastHapticHitTimestamp = -2.5f;  // over two periods behind now
  move(4.0f);  // 0.12 of travel: a pulse, and the clock moves one period
  EXPECT_EQ(haptics.pulses().size(), 1u);
  // The clock moves on by one period, from -2.5 to -1.5, and does not jump to the present. The
  // next move is therefore judged at once as well.
  EXPECT_FLOAT_EQ(drag->lastHapticHitTimestamp, -1.5f);
  move(4.0f);  // still behind: looked at again, too slow, dropped
  EXPECT_EQ(haptics.pulses().size(), 1u);
  // 0.04 is below the minimum of 0.05, so there is no pulse, yet the travel is cleared and the
  // clock still moves on a period.
  EXPECT_FLOAT_EQ(drag->accumulatedDistanceSinceLastHapticHit, 0.0f);
  EXPECT_FLOAT_EQ(drag->lastHapticHitTimestamp, -0.5f);
  // Far above full speed, but less than one period has passed since -0.5, so no pulse may come.
  move(40.0f);  // caught up: waits for the next period
  EXPECT_EQ(haptics.pulses().size(), 1u);
}

TEST_F(DragHaptics, EqualDistancesMakeEveryDragAboveThemFullSpeed) {
  tune(1.0f, 1.0f, 1.0f, 1.0f);
  // The span between the two distances is now zero, so the share cannot come from an ordinary
  // division by it. Travel of 0.15 must count as full speed, 0.2 + 0.6 = 0.8 and 0.3 + 0.5 = 0.8,
  // while 0.08 stays below the minimum and gives nothing.
  drag->minDistance = drag->maxDistance = 0.1f;
  move(15.0f);
  ASSERT_EQ(haptics.pulses().size(), 1u);
  EXPECT_NEAR(haptics.pulses()[0].amplitude, 0.8f, 1e-5f);
  EXPECT_NEAR(haptics.pulses()[0].frequency, 0.8f, 1e-5f);
  stepFrames(1);
  move(8.0f);
  EXPECT_EQ(haptics.pulses().size(), 1u);
}

TEST_F(DragHaptics, ItListensOnlyWhileActiveAndIgnoresThePlayersSwitches) {
  Tessmo::Constants::hapticsEnabled = false;
  // Switching the object off must end its listening, and switching it on again must restore it
  // exactly once: a double registration could show up as a second pulse.
  drag->object().setActive(false);
  move(30.0f);
  EXPECT_TRUE(haptics.pulses().empty());
  drag->object().setActive(true);
  move(30.0f);
  EXPECT_EQ(haptics.pulses().size(), 1u);
}

TEST_F(HapticComponents, OutsideALevelTheDragHapticsHaveNoTouchSource) {
  engine::SceneObject& o = makeObject("Loose");
  auto* drag = o.addComponent<HapticBasedOnMovementVelocity>();
  stepFrames(1);
  // With no level above it, the component must get through its start with a null source.
  EXPECT_EQ(drag->inputManager, nullptr);
}

TEST_F(HapticComponents, TheProgressMarkersTakeTheProviderAndStaySilent) {
  engine::SceneObject& task = makeObject("Ironing");
  task.setActive(false);
  auto* provider = task.addComponent<CustomValueProgressProvider>();
  auto* predefined = task.addComponent<PredefinedHapticBasedOnProgress>();
  predefined->type = PredefinedHapticBasedOnProgress::Type::Ironing;
  task.setActive(true);
  stepFrames(1);
  // The test never adds this marker itself. The predefined component creates it on its own object
  // and hands it the provider found there.
  auto* marker = task.getComponent<HapticBasedOnProgress>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->source.get(), provider);
  EXPECT_FALSE(marker->enabled());
  // A jump of half the progress would be the occasion for a pulse, but the marker is disabled and
  // nothing may be sent.
  provider->progress = 0.5f;
  stepFrames(3);
  EXPECT_TRUE(haptics.pulses().empty());

  // A second activation must reuse the marker that is already there.
  task.setActive(false);
  task.setActive(true);
  stepFrames(1);
  EXPECT_EQ(task.getComponents<HapticBasedOnProgress>().size(), 1u);  // one marker only
}

}  // namespace
}  // namespace vandoly
