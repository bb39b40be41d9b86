#include "game/debug/FPSMonitor.h"

#include <gtest/gtest.h>

#include "engine/core/SceneHost.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

class FPSMonitorTest : public engine::testing::WorldTest {
 protected:
  FPSMonitorTest() {
    volumeObject = &makeObject("PostProcessing");
    volumeObject->addComponent<engine::PostProcessVolume>();
    monitor = makeObject("Monitor").addComponent<FPSMonitor>();
    world.step(0.0f);                // start: the first period ends one second from now
    monitor->m_FpsAccumulator = 0;   // periods below count only their own frames
  }
  // One period of `frames` frames: all but the last well inside it, the
  // last just past its end (a period ends strictly after it).
  void runPeriod(int frames) {
    for (int i = 1; i < frames; ++i) world.step(0.5f / static_cast<float>(frames));
    world.step(static_cast<float>(monitor->m_FpsNextPeriod - world.clock().realTime) + 1e-3f);
  }
  engine::SceneObject* volumeObject = nullptr;
  FPSMonitor* monitor = nullptr;
};

TEST_F(FPSMonitorTest, ShowsTheCountOfTheLastPeriodAgainstTheTargetRate) {
  engine::Time::setTargetFrameRate(60);
  monitor->text = makeObject("Fps").addComponent<engine::Text>();
  runPeriod(58);
  EXPECT_EQ(monitor->m_CurrentFps, 58);
  EXPECT_EQ(monitor->text->text, "58/60 FPS");
  EXPECT_EQ(FPSMonitor::Instance.get(), monitor);
}

TEST_F(FPSMonitorTest, ASlowDeviceLosesPostProcessingAtTheFourthPeriodAndKeepsItOffAtExactlyForty) {
  for (int period = 1; period <= 3; ++period) {
    runPeriod(30);
    EXPECT_TRUE(volumeObject->activeSelf()) << "period " << period;
  }
  runPeriod(30);
  EXPECT_FALSE(volumeObject->activeSelf());
  EXPECT_FALSE(monitor->postProcessingEnabled);

  // 40 frames is still too slow: it stays off however long it lasts.
  for (int period = 0; period < 8; ++period) {
    runPeriod(40);
  }
  EXPECT_EQ(monitor->m_CurrentFps, 40);
  EXPECT_FALSE(volumeObject->activeSelf());
}

TEST_F(FPSMonitorTest, AlternatingRatesSwitchAtMostOnceEveryFourPeriods) {
  std::vector<bool> states;
  for (int period = 0; period < 16; ++period) {
    runPeriod(period % 2 == 0 ? 35 : 50);
    states.push_back(monitor->postProcessingEnabled);
  }
  int lastSwitch = -1;
  for (size_t i = 1; i < states.size(); ++i) {
    if (states[i] == states[i - 1]) continue;
    if (lastSwitch >= 0) {
      EXPECT_GE(static_cast<int>(i) - lastSwitch, 4);
    }
    lastSwitch = static_cast<int>(i);
  }
  EXPECT_GE(lastSwitch, 0) << "the rate crossed the threshold, so it switched at least once";
}

TEST_F(FPSMonitorTest, ALongFrameIsCaughtUpOnePeriodAFrame) {
  runPeriod(60);
  ASSERT_EQ(monitor->m_CurrentFps, 60);
  const float gridEnd = monitor->m_FpsNextPeriod;
  world.step(3.0f);  // ends the second period, two more lie behind the clock
  EXPECT_EQ(monitor->m_CurrentFps, 1);
  for (int behind = 2; behind > 0; --behind) {
    world.step(0.001f);
    EXPECT_EQ(monitor->m_CurrentFps, 1);
  }
  EXPECT_FLOAT_EQ(monitor->m_FpsNextPeriod, gridEnd + 3.0f);
  world.step(0.001f);  // caught up: the next period counts on
  EXPECT_EQ(monitor->m_FpsAccumulator, 1);
}

TEST_F(FPSMonitorTest, CountsRealFramesWhateverTheTimeScale) {
  for (const float timeScale : {0.0f, 0.25f, 1.0f}) {
    engine::Time::setTimeScale(timeScale);
    runPeriod(50);
    EXPECT_EQ(monitor->m_CurrentFps, 50) << "time scale " << timeScale;
  }
}

TEST_F(FPSMonitorTest, WithoutAVolumeOnlyTheFlagChanges) {
  engine::destroyImmediate(volumeObject);
  for (int period = 0; period < 4; ++period) {
    runPeriod(20);
  }
  EXPECT_FALSE(monitor->postProcessingEnabled);
}

}  // namespace
}  // namespace vandoly
