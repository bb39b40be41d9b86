/*
 * Checks how a guide point turns measured distances into progress and a target, and how it answers
 * touches, autocompletion and bounds. The first fixture puts the point on a bare touch plane and
 * places measures by hand, so expected values follow from simple distances. The second binds a
 * point to a character's solver and compares the control point with the hand bone after whole
 * frames. Both constructors step three frames, so each test body starts after the point has had
 * time to initialise.
 */
#include "game/posing/IKGuidePoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/TouchPlane.h"
#include "tests/game/posing/IKFigureFixture.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::BipedEffector;
using engine::Vec3;
using Measure = IKProgressProvider::OrientationProgress;

// A guide point on a plane with no character: its measures are placed by hand.
class IKGuidePointTest : public engine::testing::WorldTest {
 protected:
  IKGuidePointTest() {
    engine::SceneObject& planeObject = makeObject("Plane");
    plane = planeObject.addComponent<TouchPlane>();
    point = makeObject("Right Hand", &planeObject).addComponent<IKGuidePoint>();
    point->effectorType = BipedEffector::RightHand;
    stepFrames(3);
  }

  // A measure whose point starts `start` from its target and now is `now` away.
  std::shared_ptr<Measure> measure(Vec3 goal, float start, float now) {
    auto m = std::make_shared<Measure>();
    auto* o = makeObject("Target").addComponent<IKBoneOrientation>();
    o->transform().setPosition(goal);
    m->orientation = o;
    engine::Transform& p = makeObject("Measured").transform();
    p.setPosition(goal + Vec3(start, 0, 0));
    m->measureUsingTransform = &p;
    // start() must run while the transform is still at the start distance, since progress is
    // judged against it. With start 1 and now 0.5, the measure reads 0.5.
    m->start();
    p.setPosition(goal + Vec3(now, 0, 0));
    point->orientationProgresses.push_back(m);
    return m;
  }

  TouchPlane* plane = nullptr;
  IKGuidePoint* point = nullptr;
};

TEST_F(IKGuidePointTest, TheEarliestBestMeasureGivesTheProgressAndTheLastGivesTheTarget) {
  ASSERT_TRUE(point->initialized);
  // Both measures tie at 0.5 (0.5 / 1 and 1 / 2), so only the order in the list decides which one
  // supplies the progress and which the target.
  measure({0, 0, 0}, 1.0f, 0.5f);
  measure({4, 0, 0}, 2.0f, 1.0f);
  EXPECT_NEAR(point->getProgress(), 0.5f, 1e-5f);
  EXPECT_VEC3_NEAR(point->getTargetPosition(), Vec3(4, 0, 0));

  // The ease reads the distance of the first (0.5), not the second's 1.
  point->maxDistanceToTargetToPerformProgressEasing = 1.0f;
  // The first distance is half of the easing range, and InSine gives 1 - cos(0.5 * pi / 2), about
  // 0.293. The second distance, 1, would sit at the end of the ease.
  point->progressEase = engine::Ease::InSine;
  EXPECT_NEAR(point->getProgress(), 1.0f - std::cos(static_cast<float>(M_PI) / 4.0f), 1e-4f);
}

TEST_F(IKGuidePointTest, EveryMeasureAtOneGivesOneAndStillNamesTheLastTarget) {
  measure({0, 0, 0}, 1.0f, 1.0f);
  // This point moved away, 2 from a start of 1, and still counts as no more than 1. The first
  // distance, 1 within the 1.5 that makeEasy() sets, would ease to 0.5, so an exact 1 shows that
  // no easing applies before some measure improves.
  measure({3, 0, 0}, 1.0f, 2.0f);
  point->makeEasy();
  EXPECT_EQ(point->getProgress(), 1.0f);
  EXPECT_VEC3_NEAR(point->getTargetPosition(), Vec3(3, 0, 0));
}

TEST_F(IKGuidePointTest, InSineEasingNearTheTargetCapsTheProgress) {
  measure({0, 0, 0}, 1.0f, 0.75f);
  point->makeEasy();
  EXPECT_EQ(point->progressEase, engine::Ease::InSine);
  EXPECT_FLOAT_EQ(point->maxDistanceToTargetToPerformProgressEasing, 1.5f);
  // The plain ratio is 0.75, but 0.75 / 1.5 = 0.5 eases to about 0.293, and the lower value wins.
  EXPECT_NEAR(point->getProgress(), 1.0f - std::cos(static_cast<float>(M_PI) / 4.0f), 1e-4f);
}

TEST_F(IKGuidePointTest, TheCircleShrinksBelowTwoTenths) {
  // The scale rises linearly from 0.85 at 0 to 1 at 0.2, so 0.1 gives 0.85 + 0.15 / 2 = 0.925.
  // Above 0.2 it stays at 1.
  const std::vector<std::pair<float, float>> cases = {{0.0f, 0.85f}, {0.1f, 0.925f}, {0.2f, 1.0f}, {0.7f, 1.0f}};
  for (const auto& [progress, scale] : cases)
    EXPECT_NEAR(point->getGuidePointSpriteScaleForProgress(progress), scale, 1e-5f) << progress;
}

TEST_F(IKGuidePointTest, ATouchDownFartherThanTheTouchDistanceIsIgnored) {
  point->touchDistanceToPointToMove = 0.5f;
  plane->lastRawTouchPosition = point->controlPoint->position() + Vec3(0.6f, 0, 0);
  point->handleTouchToggled(plane->lastRawTouchPosition, true);
  EXPECT_FALSE(point->isTouchDown);
  plane->lastRawTouchPosition = point->controlPoint->position() + Vec3(0.4f, 0, 0);
  point->handleTouchToggled(plane->lastRawTouchPosition, true);
  EXPECT_TRUE(point->isTouchDown);
}

TEST_F(IKGuidePointTest, AutocompletionWithoutSnappingLeavesTheControlPointInPlace) {
  measure({2, 0, 0}, 1.0f, 0.1f);
  point->snapToSolutionOnAutocomplete = false;
  const Vec3 before = point->controlPoint->position();
  EXPECT_TRUE(point->autocomplete(0.5f));
  EXPECT_TRUE(point->autocompleted);
  EXPECT_TRUE(point->autocompletionCalled);
  // Waiting longer than the 0.5 seconds asked for lets a glide, if one had started, finish and
  // show up in the position.
  stepSeconds(0.6f);
  EXPECT_VEC3_NEAR(point->controlPoint->position(), before);
  EXPECT_FALSE(point->autocomplete(0.5f));  // once only
}

TEST_F(IKGuidePointTest, AutocompletionNeedsAMeasure) {
  EXPECT_FALSE(point->autocomplete(0.5f));
  // reset() leaves the point not autocompleted but does not undo its initialisation.
  point->reset();
  EXPECT_FALSE(point->autocompleted);
  EXPECT_TRUE(point->initialized);
}

TEST_F(IKGuidePointTest, AReleaseWhileSyncedEveryFrameGlidesBackOnlyWhenAllowed) {
  // While the effector is synced every frame, a release alone starts no glide to the bone; the
  // second flag below lifts that restriction.
  point->syncEffectorWithControlPointOnUpdate = true;
  point->handleTouchToggled(Vec3(0.0f), true);
  point->handleTouchToggled(Vec3(0.0f), false);
  EXPECT_FALSE(point->movingToBone);

  point->allowSnapControlPointBackEvenWhenSyncUpdate = true;
  point->handleTouchToggled(Vec3(0.0f), true);
  point->handleTouchToggled(Vec3(0.0f), false);
  EXPECT_TRUE(point->movingToBone);
}

TEST_F(IKGuidePointTest, TheBoundarySphereHoldsTheControlPoint) {
  point->originalPosition = Vec3(0.0f);
  point->boundaryRadius = 1.0f;
  EXPECT_VEC3_NEAR(point->snapToBounds(Vec3(0, 0.5f, 0)), Vec3(0, 0.5f, 0));
  EXPECT_VEC3_NEAR(point->snapToBounds(Vec3(0, 3, 0)), Vec3(0, 1, 0));
  point->ignoreOriginalPositionY = true;
  // With Y ignored, only the horizontal part is clamped: x goes from 2 to 1 while the height of 3
  // passes through unchanged.
  EXPECT_VEC3_NEAR(point->snapToBounds(Vec3(2, 3, 0)), Vec3(1, 3, 0));
}

// On the sample character, through its solver; moved by hand, with no plane.
class IKGuidePointOnFigureTest : public testing::IKFigureFixture {
 protected:
  IKGuidePointOnFigureTest() {
    engine::SceneObject& pointObject = makeObject("Right Hand");
    // The object stays inactive until the effector type and the solver are set, so the point never
    // runs half configured.
    pointObject.setActive(false);
    point = pointObject.addComponent<IKGuidePoint>();
    point->effectorType = BipedEffector::RightHand;
    point->ik = ik;
    pointObject.setActive(true);
    stepFrames(3);
  }
  IKGuidePoint* point = nullptr;
};

TEST_F(IKGuidePointOnFigureTest, InitialisationSnapsOntoTheBoneAndADragPosesTheHand) {
  ASSERT_TRUE(point->initialized);
  engine::Transform& hand = bone(BipedEffector::RightHand);
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), hand.position(), 1e-3f);

  const Vec3 start = point->controlPoint->position();
  const Vec3 delta(0.3f, 0.4f, 0.0f);
  point->handleTouchToggled(start, true);
  point->handleTouchMoved(start + delta, delta);
  // The effector follows within the move call itself; the bone catches up only when the solver
  // runs in the next frame.
  EXPECT_VEC3_NEAR(ik->effector(BipedEffector::RightHand)->position(), start + delta);
  stepFrames(1);
  EXPECT_VEC3_WITHIN(hand.position(), start + delta, 0.02f);
  EXPECT_VEC3_NEAR(point->controlPoint->position(), start + delta);  // within reach: left alone
}

TEST_F(IKGuidePointOnFigureTest, AnIdlePointRidesOnItsBone) {
  engine::Transform& hand = bone(BipedEffector::RightHand);
  // No finger holds the point, so one frame is enough to remove this offset of 0.5.
  point->controlPoint->setPosition(hand.position() + Vec3(0, 0.5f, 0));
  stepFrames(1);
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), hand.position(), 1e-3f);
}

TEST_F(IKGuidePointOnFigureTest, AHeldPointTheSolverCannotFollowIsPulledBackToOneUnitOfTheBone) {
  ik->setPositionWeight(0.0f);  // the bone stays where the animation puts it
  engine::Transform& hand = bone(BipedEffector::RightHand);
  const Vec3 start = point->controlPoint->position();
  const Vec3 delta(4.0f, 0.0f, 0.0f);
  point->handleTouchToggled(start, true);
  point->handleTouchMoved(start + delta, delta);
  stepFrames(1);
  const float kept = engine::math::distance(point->controlPoint->position(), hand.position());
  // The drag of 4 exceeds the allowed distance, so the point loses the excess but stays off the
  // bone. Distance alone would also accept the opposite side, hence the check on x.
  EXPECT_NEAR(kept, point->maxEffectorToBoneDistance, 0.05f);
  EXPECT_GT(point->controlPoint->position().x, hand.position().x) << "still on the finger's side of the bone";
}

}  // namespace
}  // namespace vandoly
