// A steady frame of the main levels allocates nothing: level 1 while the
// finger drags over its posing step, level 2 while the held finger runs the
// player at the beam and while the timeline rewinds after the hit. A failure
// names the call stacks of the first allocations.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/SampleLevelRun.h"

namespace vandoly {
namespace {

using engine::testing::AllocationCount;
using testing::SampleLevelRun;

class SteadyFrame : public ::testing::Test {
 protected:
  SteadyFrame() { engine::Log::setConsoleOutput(false); }
  ~SteadyFrame() override { engine::Log::setConsoleOutput(true); }

  // The input system's frame start keeps a queue of its own; its rewrite
  // takes it away.
  static void ignoreInputQueue(AllocationCount& allocations) { allocations.ignore("InputSystem::beginFrame"); }

  engine::LogCapture log;
};

TEST_F(SteadyFrame, LevelOneWhileTheFingerDragsOverThePosingStep) {
  SampleLevelRun run(1);
  run.holdAtPosingStep();
  long frame = 0;
  for (; frame < 60; ++frame) run.dragFrame(frame);
  AllocationCount allocations;
  ignoreInputQueue(allocations);
  for (; frame < 300; ++frame) run.dragFrame(frame);
  EXPECT_EQ(allocations.count(), 0) << allocations.places();
}

TEST_F(SteadyFrame, LevelTwoWhileThePlayerRunsAtTheBeamAndWhileItRewinds) {
  SampleLevelRun run(2);
  run.holdToRun();
  run.world.stepFrames(10);
  {
    AllocationCount allocations;
    ignoreInputQueue(allocations);
    run.world.stepFrames(20);
    EXPECT_EQ(allocations.count(), 0) << "running: " << allocations.places();
  }
  ASSERT_TRUE(run.untilRewindRuns(600));
  run.world.stepFrames(8);
  AllocationCount allocations;
  ignoreInputQueue(allocations);
  run.world.stepFrames(90);
  EXPECT_EQ(allocations.count(), 0) << "rewinding: " << allocations.places();
  EXPECT_TRUE(run.rewinding());
}

}  // namespace
}  // namespace vandoly
