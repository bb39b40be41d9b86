// A steady frame of the main levels allocates nothing: level 1 while the
// finger drags over its posing step, level 2 while the held finger runs the
// player at the beam and while the timeline rewinds after the hit (once the
// app's one-off start-up work is done). A failure names the call stacks of
// the allocations.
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

  engine::LogCapture log;
};

TEST_F(SteadyFrame, LevelOneWhileTheFingerDragsOverThePosingStep) {
  SampleLevelRun run(1);
  run.holdAtPosingStep();
  long frame = 0;
  for (; frame < 60; ++frame) run.dragFrame(frame);
  frame = run.dragUntilStartUpDone(frame);
  AllocationCount allocations;
  for (; frame < 300; ++frame) run.dragFrame(frame);
  EXPECT_EQ(allocations.count(), 0) << allocations.places();
}

TEST_F(SteadyFrame, LevelTwoWhileThePlayerRunsAtTheBeamAndWhileItRewinds) {
  SampleLevelRun run(2);
  run.holdToRun();
  run.runUntilStartUpDone(20);
  run.world.stepFrames(2);
  {
    AllocationCount allocations;
    run.world.stepFrames(20);
    EXPECT_EQ(allocations.count(), 0) << "running: " << allocations.places();
  }
  EXPECT_EQ(run.player().failureCount, 0) << "still short of the beam";
  ASSERT_TRUE(run.untilRewindRuns(600));
  run.world.stepFrames(SampleLevelRun::kRewindSettleFrames);  // the hit's effect has died out
  AllocationCount allocations;
  run.world.stepFrames(40);
  EXPECT_EQ(allocations.count(), 0) << "rewinding: " << allocations.places();
  EXPECT_TRUE(run.rewinding());
}

}  // namespace
}  // namespace vandoly
