/*
 * Pins down the order of phases within a frame, the number of fixed steps per frame, and the rules
 * for changing hooks while they run. Components, hooks and a routine append their names to one
 * shared list, which is then compared with the expected sequence. Scaled time drives the fixed
 * steps, while unscaled time goes on even when the scale is zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/RoutineScheduler.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

std::vector<std::string> phases;

class PhaseLogger : public Behaviour {
 public:
  void onStart() override {
    phases.push_back("start");
    // Started from onStart, the routine is already waiting when the first frame ends, so it shows
    // up in that same frame.
    startRoutine(watchEndOfFrame());
  }
  void onFixedUpdate() override { phases.push_back("fixed"); }
  void onUpdate() override { phases.push_back("update"); }
  void onLateUpdate() override { phases.push_back("late"); }

  // Never finishes by itself: it adds one entry at the end of each frame for as long as it is kept
  // running.
  Routine watchEndOfFrame() {
    for (;;) {
      co_await endOfFrame();
      phases.push_back("endOfFrame");
    }
  }
};

class FrameOrderTest : public testing::WorldTest {
 protected:
  FrameOrderTest() { phases.clear(); }
  void hook(FramePhase p, const char* name) {
    // Captures the pointer and not the text, so `name` has to outlive the hook; the callers pass
    // string literals.
    world.addHook(p, [name] { phases.push_back(name); });
  }
};

TEST_F(FrameOrderTest, OneFrameRunsThePhasesInOrder) {
  makeObject("logger").addComponent<PhaseLogger>();
  hook(FramePhase::Input, "input");
  hook(FramePhase::PhysicsStep, "physics");
  hook(FramePhase::AfterUpdate, "afterUpdate");
  hook(FramePhase::Tweens, "tweens");
  hook(FramePhase::Animation, "animation");
  hook(FramePhase::IK, "ik");
  hook(FramePhase::LateTweens, "lateTweens");
  hook(FramePhase::Render, "render");
  // Equal to one fixed step, so "fixed" and "physics" appear exactly once in the frame.
  world.clock().frameTime = 0.02f;
  stepFrames(1);
  EXPECT_EQ(phases, (std::vector<std::string>{"input", "start", "fixed", "physics", "update", "afterUpdate", "tweens",
                                              "animation", "ik", "late", "lateTweens", "render",
                                              "endOfFrame"}));
}

struct FixedCase {
  float frameTime;
  float timeScale;
  int frames;
  int expectedFixedSteps;
};

class FixedStepsTest : public FrameOrderTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepsTest, FixedStepsFollowScaledTime) {
  const FixedCase& c = GetParam();
  int steps = 0;
  world.addHook(FramePhase::PhysicsStep, [&] { ++steps; });
  world.clock().frameTime = c.frameTime;
  world.clock().timeScale = c.timeScale;
  stepFrames(c.frames);
  EXPECT_EQ(steps, c.expectedFixedSteps);
}

// Steps are scaled time divided by 0.02 s, with the remainder carried from frame to frame: 60
// frames of 1/60 s give 1 / 0.02 = 50, and half speed gives 25. The one-second hitch counts as 1/3
// s, which is 16.67 steps, so 16 are run.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepsTest,
                         ::testing::Values(FixedCase{1.0f / 60, 1.0f, 60, 50},  // 1 s of 60 fps
                                           FixedCase{0.02f, 1.0f, 10, 10},      // one per frame
                                           FixedCase{0.05f, 1.0f, 4, 10},       // 2.5 per frame
                                           FixedCase{1.0f / 60, 0.5f, 60, 25},  // slow motion
                                           FixedCase{1.0f / 60, 0.0f, 60, 0},   // paused
                                           FixedCase{1.0f, 1.0f, 1, 16}));      // hitch capped at 1/3 s

TEST_F(FrameOrderTest, TimeScaleStopsScaledTimeButNotRealTime) {
  world.clock().timeScale = 0.0f;
  stepFrames(30);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  // 30 frames at the default 1/60 s.
  EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-4);
  EXPECT_EQ(Time::frameCount(), 30);
}

// Hooks change their own phase's list while it runs: removals take effect at
// once (a hook may remove itself), additions from the next frame.
TEST_F(FrameOrderTest, HooksMayAddAndRemoveHooksWhileTheirPhaseRuns) {
  int selfRemoving = 0;
  int removedByOther = 0;
  int added = 0;
  int selfHook = 0;
  int victimHook = 0;
  bool addedHook = false;
  // The id is assigned only after the lambda exists, so it must be captured by reference for the
  // hook to remove itself.
  selfHook = world.addHook(FramePhase::AfterUpdate, [&] {
    ++selfRemoving;
    world.removeHook(selfHook);
  });
  hook(FramePhase::AfterUpdate, "after self-removal");
  world.addHook(FramePhase::AfterUpdate, [&] {
    world.removeHook(victimHook);
    // The flag limits this to one added counter; without it every later frame would add another
    // and the final count would be higher.
    if (!addedHook) world.addHook(FramePhase::AfterUpdate, [&] { ++added; });
    addedHook = true;
  });
  // Registered after the hook that removes it, so it is gone before its first turn comes.
  victimHook = world.addHook(FramePhase::AfterUpdate, [&] { ++removedByOther; });
  stepFrames(1);
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(phases, (std::vector<std::string>{"after self-removal"}));
  EXPECT_EQ(removedByOther, 0);
  EXPECT_EQ(added, 0);
  // Two more frames add two "after self-removal" entries to the first one, making 3, and run the
  // added counter twice.
  stepFrames(2);
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(phases.size(), 3u);
  EXPECT_EQ(added, 2);
}

}  // namespace
}  // namespace engine
