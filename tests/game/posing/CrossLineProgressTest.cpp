/*
 * Checks a progress value that tells how much of the way to a line along one axis is left: one at
 * the start, zero once the object is across. The provider measures its starting distance a few
 * frames after it goes live and evaluates at the end of a frame, so a read returns the result of
 * an earlier evaluation. The fixture hides that delay by placing the objects, waiting for the
 * start to be taken, and reading twice around a frame. The last two tests cover a counter over
 * guide points and the behaviour that hands the eased progress to a guide point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "game/posing/AutocompletedGuidePointsProgressProvider.h"
#include "game/posing/CrossLineGuidePointProgressProviderBehavior.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/TouchPlane.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;
using Axis = CrossLineProgressProvider::Axis;

class CrossLineProgressTest : public engine::testing::WorldTest {
 protected:
  // The side that counts as across is left open here; tests choose it through start or set it
  // themselves.
  CrossLineProgressTest() {
    target = &makeObject("Line").transform();
    moved = &makeObject("Pushed").transform();
    provider = makeObject("Provider").addComponent<CrossLineProgressProvider>();
    provider->targetPoint = target;
    provider->movedObject = moved;
    provider->axis = Axis::X;
  }
  // Both positions must be in place before the frames run, because the starting distance is taken
  // from them at the end of the fourth frame. The fifth frame leaves the provider initialised.
  void start(float line, float from, bool greater) {
    target->setPosition({line, 0, 0});
    moved->setPosition({from, 0, 0});
    provider->mustBeGreaterThan = greater;
    stepFrames(5);
  }
  // The value read after the evaluation asked for at `x` has run.
  float progressAt(float x) {
    // The y and z values are there to be ignored: the provider compares x alone.
    moved->setPosition({x, 3, -2});
    // This read asks for an evaluation, and its stale result is dropped. The frame runs the
    // evaluation, and the second read returns it.
    provider->getProgress();
    stepFrames(1);
    return provider->getProgress();
  }

  engine::Transform* target = nullptr;
  engine::Transform* moved = nullptr;
  CrossLineProgressProvider* provider = nullptr;
};

TEST_F(CrossLineProgressTest, TheStartIsTakenAfterFourFramesAndEachReadLagsOneEvaluation) {
  target->setPosition({10, 0, 0});
  moved->setPosition({6, 0, 0});
  provider->mustBeGreaterThan = true;
  stepFrames(3);
  // Moved one frame before the start is taken, so the distance is 10 - 8 = 2 and not the 4 of the
  // first placement. Until then the provider reads one.
  moved->setPosition({8, 0, 0});
  EXPECT_FALSE(provider->initialized);
  EXPECT_EQ(provider->getProgress(), 1.0f);
  stepFrames(1);
  EXPECT_TRUE(provider->initialized);
  // The start was taken where the object stood at the end of the fourth frame.
  EXPECT_FLOAT_EQ(provider->originalDistanceBetweenMovedObjectAndTargetAxisPoint, 2.0f);

  // One of the 2 units is left, which makes 0.5, but the read in the same frame still gives the
  // old value.
  moved->setPosition({9, 0, 0});
  EXPECT_EQ(provider->getProgress(), 1.0f) << "the evaluation runs at the end of the frame";
  stepFrames(1);
  EXPECT_NEAR(provider->getProgress(), 0.5f, 1e-5f);
}

TEST_F(CrossLineProgressTest, ExceedingALine) {
  // The starting distance is 4, so x = 8 leaves 2 of 4. At x = 2 the ratio would be 8 / 4 = 2,
  // which is held at one.
  start(10, 6, true);
  EXPECT_NEAR(progressAt(8), 0.5f, 1e-5f);
  EXPECT_EQ(progressAt(10.01f), 0.0f);
  EXPECT_EQ(progressAt(2), 1.0f) << "capped";
}

TEST_F(CrossLineProgressTest, FallingBelowALine) {
  // The mirrored case: starting 4 above the line, x = 12 leaves half and 9.9 is across.
  start(10, 14, false);
  EXPECT_NEAR(progressAt(12), 0.5f, 1e-5f);
  EXPECT_EQ(progressAt(9.9f), 0.0f);
}

TEST_F(CrossLineProgressTest, AnObjectAlreadyAcrossReadsZeroFromTheFirstEvaluation) {
  start(10, 8, false);
  EXPECT_EQ(progressAt(8), 0.0f);
}

TEST_F(CrossLineProgressTest, AnObjectStartingOnTheLineReadsOneUntilItCrosses) {
  // The starting distance is zero, so there is no ratio to form and the value can only be one or
  // zero. Standing exactly on the line does not count as across.
  start(10, 10, true);
  EXPECT_EQ(progressAt(10), 1.0f);
  EXPECT_EQ(progressAt(9), 1.0f);
  EXPECT_EQ(progressAt(10.5f), 0.0f);
}

TEST_F(CrossLineProgressTest, TheOriginReferenceAndTheLocalSpaceReplaceTheMovedObjectsStart) {
  engine::Transform& origin = makeObject("Origin").transform();
  origin.setPosition({2, 0, 0});
  // Set before the start is taken, so the distance runs from the reference at 2 to the line at 10,
  // which is 8, instead of 4 from the moved object.
  provider->optionalOriginReferenceTransform = &origin;
  start(10, 6, true);
  EXPECT_FLOAT_EQ(provider->originalDistanceBetweenMovedObjectAndTargetAxisPoint, 8.0f);

  engine::Transform& space = makeObject("Space").transform();
  space.setPosition({0, 0, 5});
  provider->optionalRelativeLocalSpaceTransform = &space;
  target->setPosition({1, 0, 9});
  // The space is shifted by 5 along z, so the target's z of 9 becomes 4 while its x stays 1. That
  // local x is what the threshold takes.
  EXPECT_VEC3_NEAR(provider->getPosition(*target), Vec3(1, 0, 4));
  provider->recalculateThreshold();
  EXPECT_FLOAT_EQ(provider->threshold, 1.0f);
}

TEST_F(CrossLineProgressTest, AnInactiveProviderStopsEvaluating) {
  start(10, 6, true);
  EXPECT_NEAR(progressAt(8), 0.5f, 1e-5f);
  provider->object().setActive(false);
  // Across the line, so an evaluation would give zero. The value staying at 0.5 over a frame shows
  // that none ran.
  moved->setPosition({12, 0, 0});
  EXPECT_NEAR(provider->getProgress(), 0.5f, 1e-5f);
  stepFrames(1);
  EXPECT_NEAR(provider->getProgress(), 0.5f, 1e-5f);
  provider->object().setActive(true);
  EXPECT_NEAR(progressAt(12), 0.0f, 1e-5f) << "a stopped evaluation does not block the next";
}

TEST_F(CrossLineProgressTest, AutocompletedGuidePointsCountTheCompletedShare) {
  auto* counter = makeObject("Counter").addComponent<AutocompletedGuidePointsProgressProvider>();
  EXPECT_EQ(counter->getProgress(), 1.0f);
  EXPECT_EQ(counter->getProgress(), 1.0f);
  EXPECT_EQ(log.count("guidePoints"), 1) << "an empty list is reported once";
  for (int i = 0; i < 4; ++i) {
    auto* point = makeObject("Point").addComponent<GuidePoint>();
    // Two of the four points are complete, which gives the expected half.
    point->autocompleted = i < 2;
    counter->guidePoints.emplace_back(point);
  }
  EXPECT_FLOAT_EQ(counter->getProgress(), 0.5f);
}

TEST_F(CrossLineProgressTest, TheBehaviourEasesTheProgressAndGlidesThePointOntoTheLine) {
  engine::SceneObject& planeObject = makeObject("Plane");
  planeObject.addComponent<TouchPlane>();
  auto* point = makeObject("Point", &planeObject).addComponent<GuidePoint>();
  auto* behaviour = makeObject("Behaviour", &point->object()).addComponent<CrossLineGuidePointProgressProviderBehavior>();
  behaviour->progressProvider = provider;
  start(10, 6, true);
  // The test assigns neither reference; the point and the behaviour below it are linked during
  // start-up.
  ASSERT_EQ(point->progressBehaviorBehavior.get(), behaviour);
  EXPECT_EQ(behaviour->guidePoint.get(), point);

  EXPECT_NEAR(progressAt(8), 0.5f, 1e-5f);
  behaviour->progressEase = engine::Ease::OutQuad;
  // The ease is applied when the point is asked, without a new evaluation: OutQuad turns 0.5 into
  // 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(point->getProgress(), 0.75f, 1e-5f);

  target->setPosition({10, 0, 0});
  point->isTouchDown = true;
  point->autocomplete(0.5f);
  EXPECT_FALSE(point->isTouchDown) << "the touch is cancelled";
  EXPECT_TRUE(behaviour->autocompleting);
  // Outlasts the half-second glide. Only x is compared, since the line fixes no other coordinate.
  stepSeconds(0.6f);
  EXPECT_TRUE(point->autocompleted);
  EXPECT_NEAR(point->controlPoint->position().x, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace vandoly
