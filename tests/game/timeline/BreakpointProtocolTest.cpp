// A draggable point holding the player's timeline: activation, the lead-up
// into its sliding start, progress on the timeline, completion and release,
// forced advances, the player's death, and the step reports on the way.
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "game/timeline/AdvanceBreakpointContinueButtonBehavior.h"
#include "game/ui/ShowContinueButtonWithDelay.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

using engine::Time;
using Reports = std::vector<std::string>;

// Drives one step point by whole frames of 0.02 s. The playhead is read from the timeline, so the
// tests see what the updater really applied, not what it asked for.
class BreakpointProtocol : public testing::StepLevelFixture {
 protected:
  BreakpointProtocol() { startLevel(); }

  // Puts the playhead just before the window and runs the activation frame.
  void activate() {
    // The playhead is 0.01 s short of the window and a frame is 0.02 s, so the very next frame
    // reaches into it. An ASSERT that fails here leaves only this helper, and the calling test
    // goes on.
    placeAt(kWindowStart - 0.01f);
    ASSERT_EQ(framesUntilHeld(1), 1);
  }
  // Frames of lead-up until the inputs exist (at most `limit`).
  int framesUntilSliders(int limit) {
    for (int n = 1; n <= limit; ++n) {
      stepFrames(1);
      if (point->slidersCreated) return n;
    }
    return -1;
  }
  float playhead() const { return timeline->getGlobalTime(); }
};

TEST_F(BreakpointProtocol, TheActivationFrameHoldsTheTimelineWhereItWasAndReportsTheStart) {
  activate();
  // The frame that would have entered the window applies no time, so the playhead is still in
  // front of it.
  EXPECT_NEAR(playhead(), kWindowStart - 0.01f, 1e-5f);
  EXPECT_TRUE(point->isActive());
  EXPECT_TRUE(updater->isBreakpointActive());
  EXPECT_EQ(point->index, 1);
  EXPECT_EQ(sink->reports, Reports{"Start 1"});
  EXPECT_FLOAT_EQ(point->firstActivationTime, Time::time());
}

TEST_F(BreakpointProtocol, TheLeadUpSlowsTowardTheSlidingStartAndNeverPassesItBeforeTheInputs) {
  activate();
  const float before = playhead();
  stepFrames(1);
  // r is the share of the window the requested time has reached.
  const float r = (before + 0.02f - kWindowStart) / (kSlidingStart - kWindowStart);
  // The step shrinks in a straight line from a full frame to 1e-5: r = 0 gives 0.02, r = 0.5 about
  // 0.01, and r = 1 gives 1e-5. The small lower limit keeps the playhead moving, so it does reach
  // the sliding start.
  EXPECT_NEAR(playhead() - before, 0.02f * (1.0f - r) + 1e-5f * r, 1e-6f);

  float last = playhead();
  float lastStep = 1.0f;
  // The limit ends the loop if the inputs never come, and the assertion after it then reports
  // that.
  for (int n = 0; n < 5000 && !point->slidersCreated; ++n) {
    stepFrames(1);
    ASSERT_LE(playhead(), kSlidingStart + 1e-6f);
    // The frame that creates the inputs is left out, as it is not an ordinary step of the
    // slow-down.
    if (!point->slidersCreated) lastStep = playhead() - last;
    last = playhead();
  }
  ASSERT_TRUE(point->slidersCreated);
  EXPECT_NEAR(lastStep, 1e-5f, 2e-6f);
  EXPECT_NEAR(playhead(), kSlidingStart, 1e-5f);
  EXPECT_EQ(point->slidersBuilt, 1);
}

TEST_F(BreakpointProtocol, AWindowShorterThanTheSlowestStepJumpsStraightToTheSlidingStart) {
  // The window is 5e-6 s long, less than the slowest step of 1e-5, so there is no room to slow
  // down in.
  point->leadUpDuration = 5e-6f;
  placeAt(kSlidingStart - 0.01f);
  ASSERT_EQ(framesUntilHeld(1), 1);
  stepFrames(1);
  EXPECT_TRUE(point->slidersCreated);
  EXPECT_NEAR(playhead(), kSlidingStart, 1e-6f);
}

TEST_F(BreakpointProtocol, ProgressPlacesThePlayheadBetweenTheSlidingStartAndTheStepTime) {
  point->leadUpScale = 100.0f;  // a lead-up of a few frames
  activate();
  ASSERT_GT(framesUntilSliders(200), 0);
  struct Case {
    float progress;
    float seconds;
  };
  // The playhead is placed in proportion between the sliding start at 2.5 and the step time at
  // 3.5: progress 0.25 gives 2.75. Progress outside 0 to 1 is held at the nearer end, so dragging
  // too far cannot push the timeline past the step.
  for (const Case& c : {Case{0.5f, 3.0f}, Case{0.25f, 2.75f}, Case{1.4f, kStepTime}, Case{-0.3f, kSlidingStart}}) {
    point->progress = c.progress;
    stepFrames(1);
    EXPECT_NEAR(playhead(), c.seconds, 1e-5f) << "progress " << c.progress;
  }
  // Moving along the step reports nothing further.
  EXPECT_EQ(sink->reports, Reports{"Start 1"});
}

TEST_F(BreakpointProtocol, ACompletedPointReportsAndIsReleasedOnTheNextFrame) {
  point->leadUpScale = 100.0f;
  activate();
  ASSERT_GT(framesUntilSliders(200), 0);
  point->progress = 1.0f;
  point->completed = true;
  stepFrames(1);
  EXPECT_FALSE(point->isActive());
  EXPECT_EQ(sink->reports, (Reports{"Start 1", "Complete 1"}));
  // Completion takes two frames. In the first the point turns itself off and reports, while the
  // updater still holds it; the release follows in the next.
  EXPECT_EQ(updater->breakpoint.get(), point);
  const float atCompletion = playhead();

  stepFrames(1);
  EXPECT_FALSE(updater->breakpoint);
  EXPECT_EQ(updater->previousBreakpoint.get(), point);
  EXPECT_FLOAT_EQ(updater->lastBreakpointAdvancedTime, Time::time());
  EXPECT_FLOAT_EQ(playhead(), atCompletion);  // the release frame applies no time
  stepFrames(1);
  // Normal play resumes one frame after the release, at a full 0.02 s per frame.
  EXPECT_NEAR(playhead(), atCompletion + 0.02f, 1e-5f);
  // A completed point stays off until it is reset.
  placeAt(kWindowStart - 0.01f);
  EXPECT_EQ(framesUntilHeld(20), -1);
}

TEST_F(BreakpointProtocol, TheContinueButtonForcesThePointOffForGood) {
  activate();
  auto* button = point->getComponent<AdvanceBreakpointContinueButtonBehavior>();
  ASSERT_NE(button, nullptr);
  button->handleButtonClicked(nullptr);
  EXPECT_TRUE(point->isActive());  // the click acts one frame later
  // This frame carries out the click, and the updater lets go of the point in the one after it.
  stepFrames(1);
  EXPECT_TRUE(point->shouldForceDeactivate);
  EXPECT_FALSE(point->allowKilling);
  EXPECT_FALSE(point->isActive());
  stepFrames(1);
  EXPECT_FALSE(updater->breakpoint);
  // A forced advance is reported neither as a completion nor as a failure.
  EXPECT_EQ(sink->reports, Reports{"Start 1"});
  // Even after a rewind the point lets the timeline through.
  placeAt(kWindowStart - 0.5f);
  // 150 frames are 3 s, enough to cross the whole window from half a second before it.
  EXPECT_EQ(framesUntilHeld(150), -1);
  EXPECT_GT(playhead(), kStepTime);
}

TEST_F(BreakpointProtocol, ThePlayersDeathFailsTheStepAndTheRetryKeepsItsNumber) {
  activate();
  player->dead = true;
  updater->autoplay = false;  // the failure stops the player's run
  stepFrames(1);
  EXPECT_FALSE(point->isActive());
  // Unlike a completed point, a failed one has to be able to hold the timeline again, or the retry
  // would run straight through.
  EXPECT_FALSE(point->wasActive());
  EXPECT_EQ(sink->reports, (Reports{"Start 1", "Fail 1"}));

  // The rewind sends the player back before the window and the run resumes.
  player->dead = false;
  placeAt(kWindowStart - 0.5f);
  updater->autoplay = true;
  stepFrames(1);
  EXPECT_FALSE(updater->breakpoint);  // released first
  EXPECT_GT(framesUntilHeld(), 0);
  // The retry starts the same point, so it is reported under number 1 again and not as a new step.
  EXPECT_EQ(sink->reports, (Reports{"Start 1", "Fail 1", "Start 1"}));
}

TEST_F(BreakpointProtocol, GoingBackwardsThroughTheWindowActivatesNothing) {
  updater->backwards = true;
  // Starts just before the step time and runs back for 100 frames, 2 s, which takes the playhead
  // out through the front of the window.
  placeAt(kStepTime - 0.05f);
  EXPECT_EQ(framesUntilHeld(100), -1);
  EXPECT_LT(playhead(), kWindowStart);
  EXPECT_TRUE(sink->reports.empty());
}

TEST_F(BreakpointProtocol, WithoutTheIkSwitchTheTimelineRunsThroughThePoint) {
  switches->ik.setEnabled(false);
  updater->stopOnBreakpoints = false;
  placeAt(kWindowStart - 0.01f);
  // 100 frames give the playhead 2 s, more than it needs to get from the window past the step
  // time.
  EXPECT_EQ(framesUntilHeld(100), -1);
  EXPECT_GT(playhead(), kStepTime);
}

TEST_F(BreakpointProtocol, TheSkipButtonIsDueTenSecondsAfterTheFirstActivationAndNeverSoonerThanOneAndAHalf) {
  struct Case {
    float firstActivationSecondsAgo;  // 0: this is the first activation
    float skipDelay;
  };
  // The delay is 10 s less the time since the first activation, but at least 1.5 s: 10 - 8 = 2,
  // while 10 - 9.9 = 0.1 is raised to 1.5. Later activations thus keep the first one's countdown.
  for (const Case& c : {Case{0.0f, 10.0f}, Case{8.0f, 2.0f}, Case{9.9f, 1.5f}}) {
    point->firstActivationTime = c.firstActivationSecondsAgo > 0.0f ? Time::time() - c.firstActivationSecondsAgo : 0.0f;
    ASSERT_TRUE(point->setActive(true));
    auto* show = point->getComponent<ShowContinueButtonWithDelay>();
    ASSERT_NE(show, nullptr);
    EXPECT_NEAR(show->skipDelay, c.skipDelay, 1e-4f) << "first activation " << c.firstActivationSecondsAgo << " s ago";
    auto* advance = point->getComponent<AdvanceBreakpointContinueButtonBehavior>();
    ASSERT_NE(advance, nullptr);
    // The delayed button and the advance behaviour are added by the activation, which also links
    // them to each other and to the point.
    EXPECT_EQ(show->behavior.get(), advance);
    EXPECT_EQ(advance->breakpoint.get(), point);
    ASSERT_TRUE(point->setActive(false));
    // The added components are gone only after a frame has passed, so the check has to wait for
    // it.
    stepFrames(1);
    EXPECT_EQ(point->getComponent<ShowContinueButtonWithDelay>(), nullptr);
    EXPECT_EQ(point->getComponent<AdvanceBreakpointContinueButtonBehavior>(), nullptr);
  }
}

TEST_F(BreakpointProtocol, AContinueBehaviourOfTheLevelsOwnKindStaysBoundAndIsKept) {
  auto* own = point->object().addComponent<ContinueButtonBehavior>();
  ASSERT_TRUE(point->setActive(true));
  // The activation finds a continue behaviour on the object, links the delayed button to it and
  // adds none of its own. Turning the point off then removes only what the activation added.
  EXPECT_EQ(point->getComponent<ShowContinueButtonWithDelay>()->behavior.get(), own);
  EXPECT_EQ(point->getComponent<AdvanceBreakpointContinueButtonBehavior>(), nullptr);
  point->setActive(false);
  stepFrames(1);
  EXPECT_EQ(point->getComponent<ContinueButtonBehavior>(), own);
}

TEST_F(BreakpointProtocol, KillingIsAllowedByThePointAndWithoutItsHoldOnlyWhileTheSwitchIsOff) {
  struct Case {
    bool dontDieWithoutBreakpoint;
    bool active;
    bool allowKilling;
    bool canKill;
  };
  // allowKilling must be true in any case; beyond that, the point must be active or the switch
  // off. The second case fails because the switch is on and the point is idle, the fourth because
  // allowKilling is false although the point is active.
  for (const Case& c : {Case{false, false, true, true}, Case{true, false, true, false}, Case{true, true, true, true},
                        Case{true, true, false, false}, Case{false, false, false, false}}) {
    switches->dontDieWithoutBreakpoint.setEnabled(c.dontDieWithoutBreakpoint);
    // Sets the field directly, so that no activation runs and changes allowKilling or adds
    // components.
    point->active = c.active;
    point->allowKilling = c.allowKilling;
    EXPECT_EQ(point->canKill(), c.canKill) << c.dontDieWithoutBreakpoint << c.active << c.allowKilling;
  }
}

TEST_F(BreakpointProtocol, AfterAPointThatAsksForItTheGameSlowsToAQuarterOnlyWithTheSwitch) {
  float atRelease = 0.0f;
  // Listeners are called with null when the hold ends. The time scale is noted at that moment
  // because it climbs back to 1 soon afterwards.
  updater->breakpointListeners.add([&](BreakpointStepPoint* bp) {
    if (!bp) atRelease = Time::timeScale();
  });
  // The run plays past the end twice; neither end may finish the level or stop autoplay.
  sequence->allowCompletingLevel = false;
  sequence->allowFailingLevel = false;
  // The point asks for slow motion in both passes; the first shows that this has no effect while
  // the switch is off.
  for (bool slowMoAfterHit : {false, true}) {
    switches->slowMoAfterHit.setEnabled(slowMoAfterHit);
    point->forceSlowMoAfterBreakpoint = true;
    // The first pass leaves the point used and forced off. Both states have to be cleared, or it
    // would not hold the timeline in the second pass.
    point->allowReactivating();
    point->shouldForceDeactivate = false;
    activate();
    updater->forceAdvanceBreakpoint();
    stepFrames(1);
    ASSERT_FALSE(updater->breakpoint);
    EXPECT_FLOAT_EQ(atRelease, slowMoAfterHit ? 0.25f : 1.0f);
    stepSeconds(2.0f);  // 0.75 s of the slowed time back to 1
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  }
}

TEST_F(BreakpointProtocol, StepNumbersFollowTheFirstReportOfEachPoint) {
  auto& other = *makeObject("Other", &walk.object()).addComponent<testing::HeldStepPoint>();
  // A point gets its number with its first report of whatever kind, here a completion, so this one
  // becomes 1 and the next point 2. Later reports reuse those numbers, and the last index stays at
  // 2.
  level->notifyStepComplete(other);
  level->notifyStepStart(*point);
  level->notifyStepFail(other);
  level->notifyStepStart(*point);
  EXPECT_EQ(sink->reports, (Reports{"Complete 1", "Start 2", "Fail 1", "Start 2"}));
  EXPECT_EQ(level->lastBreakpointIndex, 2);
}

}  // namespace
}  // namespace vandoly
