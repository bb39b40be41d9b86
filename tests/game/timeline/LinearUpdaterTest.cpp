// The player's updater without step points: the tick formula, autoplay, the
// own slow motion while the finger is up and what keeps it off.
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/Timeline.h"
#include "tests/game/timeline/SequenceBuilder.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

using engine::Time;

class LinearUpdater : public testing::SequenceBuilder {
 protected:
  explicit LinearUpdater(float stepSeconds = 10.0f) : switches(makeObject("Switches")) {
    world.clock().frameTime = 0.02f;
    addStep("Run", stepSeconds);
    updater = makeObject("Updater", &root).addComponent<LinearStepTimelineUpdater>();
    updater->stepSequence = sequence;
  }
  void startAt(float normalizedTime) {
    start();
    timeline = sequence->timeline.get();
    timeline->setTime(normalizedTime, true, true);
  }

  testing::DormantSwitches switches;
  LinearStepTimelineUpdater* updater = nullptr;
  Timeline* timeline = nullptr;
};

TEST_F(LinearUpdater, AFrameMovesTheTimelineByFrameTimeTimesItsOwnScaleOverTheDuration) {
  updater->autoplay = true;
  updater->timeScale = 0.2f;
  startAt(0.5f);
  stepFrames(1);
  EXPECT_NEAR(timeline->time, 0.5004f, 1e-6f);
  updater->backwards = true;
  stepFrames(2);
  EXPECT_NEAR(timeline->time, 0.4996f, 1e-6f);
}

TEST_F(LinearUpdater, WithoutAutoplayOrIntroTheTimelineStands) {
  startAt(0.1f);
  stepFrames(5);
  EXPECT_FLOAT_EQ(timeline->time, 0.1f);
  // The intro autoplays while the playhead is earlier than it.
  updater->introDuration = 1.1f;
  stepFrames(10);
  EXPECT_GE(timeline->getGlobalTime(), 1.1f);
  const float afterIntro = timeline->time;
  stepFrames(5);
  EXPECT_FLOAT_EQ(timeline->time, afterIntro);
}

class EmptySequenceUpdater : public LinearUpdater {
 protected:
  EmptySequenceUpdater() : LinearUpdater(0.0f) {}
};

TEST_F(EmptySequenceUpdater, ASequenceWithoutDurationDoesNotTickAndSaysSoOnce) {
  updater->autoplay = true;
  start();
  stepFrames(3);
  EXPECT_FLOAT_EQ(sequence->timeline->time, 0.0f);
  EXPECT_EQ(log.count("the sequence has no duration, so its timeline does not move"), 1);
}

// The finger drives autoplay: the first touch starts the timeline for good,
// lifting it slows the timeline down to slowMoTimeScale.
class FingerDrivenUpdater : public LinearUpdater {
 protected:
  FingerDrivenUpdater() {
    updater->autoplayWhenTouchDown = true;
    startAt(0.0f);
  }
};

TEST_F(FingerDrivenUpdater, LiftingTheFingerSoonAfterABreakpointSlowsOnlyOnceThreeSecondsHavePassed) {
  updater->handleTouchToggled(true);
  updater->lastBreakpointAdvancedTime = Time::time();  // a breakpoint was just passed
  stepSeconds(2.0f);
  updater->handleTouchToggled(false);
  while (Time::time() - updater->lastBreakpointAdvancedTime < 2.98f) {
    stepFrames(1);
    ASSERT_FLOAT_EQ(updater->timeScale, 1.0f);
  }
  stepFrames(2);  // past 3 s: the slow-down starts, over 0.5 s
  stepSeconds(0.25f);
  EXPECT_GT(updater->timeScale, 0.2f);
  EXPECT_LT(updater->timeScale, 1.0f);
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(updater->timeScale, 0.2f);
  EXPECT_TRUE(updater->autoplay);  // lifting never stops the timeline

  updater->handleTouchToggled(true);
  stepFrames(1);
  EXPECT_FLOAT_EQ(updater->timeScale, 1.0f);
}

TEST_F(FingerDrivenUpdater, NoSlowMotionWhenForcedOffOrNearTheEnd) {
  updater->handleTouchToggled(true);
  updater->forceNoSloMo = true;
  updater->handleTouchToggled(false);
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(updater->timeScale, 1.0f);
  updater->forceNoSloMo = false;
  updater->forceNonSloMoAtTheEndSeconds = 10.0f;  // the whole sequence is its end
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(updater->timeScale, 1.0f);
}

TEST_F(FingerDrivenUpdater, WithForceAutoplayTheFirstTouchEndsWaitingForTheFinger) {
  switches->forceAutoplayWithIk.setEnabled(true);
  updater->handleTouchToggled(true);
  EXPECT_FALSE(updater->autoplayWhenTouchDown);
  updater->handleTouchToggled(false);
  stepSeconds(1.0f);
  EXPECT_TRUE(updater->autoplay);
  EXPECT_FLOAT_EQ(updater->timeScale, 1.0f);
}

}  // namespace
}  // namespace vandoly
