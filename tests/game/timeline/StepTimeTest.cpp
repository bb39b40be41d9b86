// A step's times: cuts, duration overrides, global seconds, its ease and the
// inverse of the ease that step points read their global times through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "game/timeline/DelayStep.h"
#include "tests/game/timeline/SequenceBuilder.h"

namespace vandoly {
namespace {

using engine::Ease;

class StepTime : public testing::SequenceBuilder {};

TEST_F(StepTime, CutsShortenTheStepAndMapItsVisiblePart) {
  struct Case {
    float front, back;
    float cutDuration;  // of a 2 s clip
    float absoluteAtHalf;
  };
  const Case cases[] = {{0.2f, 0.3f, 1.0f, 0.45f}, {0.0f, 0.0f, 2.0f, 0.5f}, {0.0f, 0.25f, 1.5f, 0.375f}};
  std::vector<Step*> steps;
  for (const Case& c : cases) {
    Step& step = addStep("Walk", 2.0f);
    step.cutFrontTimeByTime = c.front;
    step.cutBackTimeByTime = c.back;
    steps.push_back(&step);
  }
  start();
  for (size_t i = 0; i < steps.size(); ++i) {
    const Case& c = cases[i];
    Step& step = *steps[i];
    SCOPED_TRACE("front " + std::to_string(c.front) + ", back " + std::to_string(c.back));
    step.globalTimeStart = 10.0f;
    step.globalTimeEnd = 10.0f + c.cutDuration;
    EXPECT_FLOAT_EQ(step.getDurationWithCutBack(), c.cutDuration);
    EXPECT_FLOAT_EQ(step.convertZeroOneRelativeRangeToStepAbsoluteTime(0.5f), c.absoluteAtHalf);
    EXPECT_FLOAT_EQ(step.convertStepAbsoluteTimeToZeroOneRelativeRange(c.absoluteAtHalf), 0.5f);
    EXPECT_FLOAT_EQ(step.getGlobalTime(c.absoluteAtHalf), 10.0f + c.cutDuration / 2.0f);
  }
}

TEST_F(StepTime, CutsThatLeaveNothingVisibleAreLoggedAndTheStepPlaysUncut) {
  Step& step = addStep("Walk", 2.0f);
  step.cutFrontTimeByTime = 0.6f;
  step.cutBackTimeByTime = 0.4f;
  start();
  EXPECT_TRUE(log.contains("Step \"Walk\" cuts 0.6 at the front and 0.4 at the back, which leaves nothing visible"));
  EXPECT_FLOAT_EQ(step.getDurationWithCutBack(), 2.0f);
  EXPECT_FLOAT_EQ(step.convertStepAbsoluteTimeToZeroOneRelativeRange(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(sequence->duration, 2.0f);
  EXPECT_FLOAT_EQ(recordOf(step).cutFrontTime, 0.0f);
}

TEST_F(StepTime, TheSequenceLaysCutAndOverriddenStepsEndToEnd) {
  Step& cut = addStep("Idle", 2.0f);
  cut.cutFrontTimeByTime = 0.2f;
  cut.cutBackTimeByTime = 0.3f;
  Step& longer = addStep("Walk", 2.0f);
  longer.overrideDuration = 3.0f;
  DelayStep& delay = addStep<DelayStep>("Wait", 0.0f);
  delay.overrideDuration = 0.5f;
  start();
  EXPECT_FLOAT_EQ(sequence->duration, 4.5f);
  EXPECT_FLOAT_EQ(cut.globalTimeStart, 0.0f);
  EXPECT_FLOAT_EQ(longer.globalTimeStart, 1.0f);
  EXPECT_FLOAT_EQ(delay.globalTimeStart, 4.0f);
  EXPECT_FLOAT_EQ(delay.globalTimeEnd, 4.5f);
  EXPECT_FLOAT_EQ(recordOf(cut).cutFrontTime, 0.2f);
}

TEST_F(StepTime, AnOverrideEitherChangesTheClipSpeedOrStretchesTheClip) {
  Step& idle = addStep("Idle", 2.0f);
  idle.overrideDuration = 3.0f;
  Step& walk = addStep("Walk", 2.0f);
  walk.overrideDuration = 3.0f;
  walk.scaleAnimationToFitDuration = true;
  walk.cutBackTimeByTime = 0.25f;
  Step& still = addStep("Still", 0.0f);
  still.overrideDuration = 1.5f;
  addStep("Kick", 1.0f);
  start();
  for (Step* step : {&idle, &walk, &still}) step->setTime(0.5f);

  // Played at its own speed for 3 s, the 2 s clip runs 1.5 lengths and ends at phase 0.5.
  EXPECT_FLOAT_EQ(recordOf(idle).animationTimeScale, 1.5f);
  EXPECT_FLOAT_EQ(recordOf(idle).duration, 2.0f);
  EXPECT_FLOAT_EQ(recordOf(walk).fadeFromData.fromNormalizedTime, 0.5f);
  EXPECT_EQ(recordOf(walk).fadeFromData.fadeFromAnimation, "Idle");
  // Stretched, it runs once and hands on where its back cut begins.
  EXPECT_FLOAT_EQ(recordOf(walk).animationTimeScale, 1.0f);
  EXPECT_FLOAT_EQ(recordOf(walk).duration, 3.0f);
  EXPECT_FLOAT_EQ(recordOf(still).fadeFromData.fromNormalizedTime, 0.75f);
  // A record without a length takes the override as its length.
  EXPECT_FLOAT_EQ(recordOf(still).duration, 1.5f);
}

TEST_F(StepTime, LinearEaseAndItsInverseAreTheIdentity) {
  Step& step = addStep("Walk", 1.0f);
  for (float v : {-0.5f, 0.0f, 0.3f, 1.0f, 1.7f}) {
    EXPECT_FLOAT_EQ(step.applyEase(v), v);
    EXPECT_FLOAT_EQ(step.applyEaseInverse(v), v);
  }
}

// The time a step point asks for maps back to where the timeline put the
// playhead: global time → eased step time → global time through the inverse.
TEST_F(StepTime, TheInverseEaseLeadsBackToTheGlobalTime) {
  const Ease eases[] = {Ease::InQuad, Ease::OutCubic, Ease::InOutSine, Ease::Custom};
  for (Ease ease : eases) {
    Step& step = addStep("Walk", 2.0f);
    step.ease = ease;
    step.curve = engine::AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    step.cutFrontTimeByTime = 0.2f;
    step.cutBackTimeByTime = 0.3f;
    step.globalTimeStart = 4.0f;
    step.globalTimeEnd = 5.0f;
    for (float r : {0.1f, 0.5f, 0.9f}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(ease)) + " at " + std::to_string(r));
      const float eased = step.applyEase(step.convertZeroOneRelativeRangeToStepAbsoluteTime(r));
      EXPECT_GE(eased, 0.2f);
      EXPECT_LE(eased, 0.7f);
      EXPECT_NEAR(step.getGlobalTimeRespectingEaseVeryExpensiveCall(eased), 4.0f + r, 1e-5f);
    }
  }
}

TEST_F(StepTime, TheInverseOfACurveFollowsItsDirectionAndSpan) {
  Step& step = addStep("Walk", 1.0f);
  step.ease = Ease::Custom;
  step.curve = engine::AnimationCurve::linear(0.0f, 1.0f, 2.0f, 0.0f);
  EXPECT_NEAR(step.applyEaseInverse(0.25f), 1.5f, 1e-5f);
  step.curve = engine::AnimationCurve();
  EXPECT_FLOAT_EQ(step.applyEaseInverse(0.25f), 0.0f);
  // Float halving cannot narrow a span this wide to the precision: the
  // bisection stops at its iteration cap instead of running forever.
  step.curve = engine::AnimationCurve::linear(0.0f, 0.0f, 1e8f, 1.0f);
  EXPECT_NEAR(step.applyEaseInverse(0.5f), 5e7f, 10.0f);
}

}  // namespace
}  // namespace vandoly
