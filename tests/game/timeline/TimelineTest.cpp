// The playhead over a sequence: clamping and wrapping, the step it poses and
// the listeners it tells.
#include <gtest/gtest.h>

#include "game/timeline/Timeline.h"
#include "tests/game/timeline/SequenceBuilder.h"

namespace vandoly {
namespace {

// Two steps of one second each make a sequence of 2 s, so a normalized time is half its seconds
// and the steps meet at 0.5. The timeline is fetched only after start().
class TimelinePlayhead : public testing::SequenceBuilder {
 protected:
  TimelinePlayhead() : first(addStep("First", 1.0f)), second(addStep("Second", 1.0f)) {
    start();
    timeline = sequence->timeline.get();
  }
  Step& first;
  Step& second;
  Timeline* timeline = nullptr;
};

TEST_F(TimelinePlayhead, PastTheEndItClampsAndPosesNothing) {
  // 1.7 of 2 s is 3.4 s: the time is clamped to 1, while lastGlobalTime keeps the unclamped
  // seconds.
  timeline->setTime(1.7f, true, false);
  EXPECT_FLOAT_EQ(timeline->time, 1.0f);
  EXPECT_FLOAT_EQ(timeline->lastGlobalTime, 3.4f);
  EXPECT_FALSE(timeline->lastUpdatedStep);
  timeline->setTime(-0.5f, true, false);
  EXPECT_FLOAT_EQ(timeline->time, 0.0f);
}

TEST_F(TimelinePlayhead, LoopingWrapsAndTheStepFadesFromTheAnimatorAgain) {
  timeline->loop = true;
  ASSERT_NE(recordOf(second).fadeFromData.fromHash, 0);
  // 1.7 wraps to 0.7, which is 1.4 s and so 0.4 s into the second step. The wrap also clears the
  // fade source recorded at the start.
  timeline->setTime(1.7f, true, false);
  EXPECT_NEAR(timeline->time, 0.7f, 1e-6f);
  EXPECT_EQ(timeline->lastUpdatedStep.get(), &second);
  EXPECT_NEAR(second.lastTime, 0.4f, 1e-5f);
  EXPECT_EQ(recordOf(second).fadeFromData.fromHash, 0);
  EXPECT_EQ(recordOf(second).fadeFromData.toHash, 0);
  // A negative time wraps from the end: -0.75 becomes 0.25, or 0.5 s, inside the first step.
  timeline->setTime(-0.75f, true, false);
  EXPECT_FLOAT_EQ(timeline->time, 0.25f);
  EXPECT_EQ(timeline->lastUpdatedStep.get(), &first);
}

TEST_F(TimelinePlayhead, TheSameTimeTellsTheListenersOnceUnlessForced) {
  int calls = 0;
  float heard = -1.0f;
  timeline->timelineListeners.add([&](float t) {
    ++calls;
    heard = t;
  });
  // One second of two is the normalized 0.5, so the next call asks for the same time in the other
  // unit and stays silent.
  timeline->setTime(1.0f, false, false);  // seconds
  timeline->setTime(0.5f, true, false);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(heard, 0.5f);
  EXPECT_FLOAT_EQ(timeline->getGlobalTime(), 1.0f);
  timeline->setTime(0.5f, true, true);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace vandoly
