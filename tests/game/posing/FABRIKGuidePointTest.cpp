/*
 * Drives a guide point that steers the tip of a bone chain, and checks where the control point,
 * the chain's target and the tip bone end up. Touches are fed straight into the point's handlers,
 * while frames are stepped to let the chain solve and the eases run. A drag sets the chain's
 * target, and a release starts the control point's way back to the tip. Several tests switch the
 * chain's pull off, so the tip stays at its starting place and gives a fixed reference.
 */
#include "game/posing/FABRIKGuidePoint.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/FABRIKChain.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/posing/TouchLine.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;

// A straight three-bone prop standing on the origin, its tip at (0, 2, 0),
// and a guide point that bends it, on a touch plane or a touch line at the
// tip's height.
class FABRIKGuidePointTest : public engine::testing::WorldTest {
 protected:
  void build(bool onLine) {
    engine::SceneObject& base = makeObject("Base");
    engine::SceneObject& middle = makeObject("Middle", &base);
    middle.transform().setLocalPosition({0, 1, 0});
    engine::SceneObject& tip = makeObject("Tip", &middle);
    tip.transform().setLocalPosition({0, 1, 0});
    chain = makeObject("Chain").addComponent<engine::FABRIKChain>();
    chain->setBones({&base.transform(), &middle.transform(), &tip.transform()});
    tipBone = &tip.transform();

    engine::SceneObject& planeObject = makeObject("Plane");
    if (onLine) {
      // The line starts off to the side at the tip's height, so a point on it can reach the tip at
      // x = 0.
      planeObject.transform().setPosition({-5, 2, 0});
      planeObject.addComponent<TouchLine>();
    } else {
      planeObject.addComponent<TouchPlane>();
    }
    engine::SceneObject& pointObject = makeObject("Tip Point", &planeObject);
    // Inactive until the chain is assigned, so the point already has its chain when it goes live.
    // The frames at the end give it time to initialise.
    pointObject.setActive(false);
    point = pointObject.addComponent<FABRIKGuidePoint>();
    point->fabrik = chain;
    pointObject.setActive(true);
    stepFrames(3);
  }
  // Presses exactly on the control point, so the touch is never too far away to take hold, then
  // moves once by the whole delta. The touch stays down until release is called.
  void drag(Vec3 delta) {
    const Vec3 at = point->controlPoint->position();
    point->handleTouchToggled(at, true);
    point->handleTouchMoved(at + delta, delta);
  }
  void release() { point->handleTouchToggled(point->controlPoint->position(), false); }

  engine::FABRIKChain* chain = nullptr;
  engine::Transform* tipBone = nullptr;
  FABRIKGuidePoint* point = nullptr;
};

TEST_F(FABRIKGuidePointTest, InitialisationPutsThePointOnTheTipAndADragBendsTheChain) {
  build(false);
  ASSERT_TRUE(point->initialized);
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), Vec3(0, 2, 0), 1e-4f);
  EXPECT_VEC3_WITHIN(point->originalBasePosition, Vec3(0, 0, 0), 1e-4f);
  drag({0.6f, -0.3f, 0.0f});
  // The target is set by the move itself and can be checked before a frame runs. The bone needs
  // the solver, so it is read a frame later and with a wider tolerance. The goal is about 1.8 from
  // the base, within the 2 units the two bones span.
  EXPECT_VEC3_WITHIN(chain->targetPosition(), Vec3(0.6f, 1.7f, 0), 1e-4f);
  stepFrames(1);
  EXPECT_VEC3_WITHIN(tipBone->position(), Vec3(0.6f, 1.7f, 0), 0.01f);
}

TEST_F(FABRIKGuidePointTest, ADragBeyondReachLeavesThePointOneUnitFromTheTipTowardTheFinger) {
  build(false);
  chain->setPositionWeight(0.0f);  // the tip stays where it is
  // With both weights at zero the tip stays at (0, 2, 0), so the limit is measured from a known
  // place. The drag asks for x = 3, and the point is held at x = 1.
  point->weight = 0.0f;
  drag({3.0f, 0.0f, 0.0f});
  stepFrames(1);
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), Vec3(1, 2, 0), 1e-3f);
  EXPECT_VEC3_WITHIN(chain->targetPosition(), Vec3(1, 2, 0), 1e-3f);
}

TEST_F(FABRIKGuidePointTest, AnObstacleWithinTheRayStopsTheControlPoint) {
  engine::SceneObject& wall = makeObject("Wall");
  wall.setLayer(engine::Physics::nameToLayer("Obstacle"));
  wall.transform().setPosition({1.2f, 2, 0});
  // The near face of the wall is at 1.2 - 0.1 = 1.1. The drag would end at 0.3, well short of it,
  // so the point is stopped by what its ray finds ahead and not by contact.
  wall.addComponent<engine::BoxCollider>()->setSize({0.2f, 4, 4});
  build(false);
  drag({0.3f, 0.0f, 0.0f});
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), Vec3(0, 2, 0), 1e-4f);
  // The touch from the drag is still down, so a second move is enough. It leads away from the wall
  // and goes through in full.
  point->handleTouchMoved(point->controlPoint->position() + Vec3(-0.3f, 0, 0), Vec3(-0.3f, 0, 0));
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), Vec3(-0.3f, 2, 0), 1e-4f) << "away from it is free";
}

TEST_F(FABRIKGuidePointTest, ReleasedOnALineTheChainFollowsTheEaseBack) {
  build(true);
  chain->setPositionWeight(0.0f);
  point->weight = 0.0f;
  drag({0.5f, 0.0f, 0.0f});
  stepFrames(1);
  release();
  EXPECT_TRUE(point->movingToBone);
  // Six frames end partway through the ease. The point has to be strictly between its release
  // position and the tip, with the chain's target at the same place.
  stepFrames(6);
  const Vec3 midway = point->controlPoint->position();
  EXPECT_GT(midway.x, 0.0f);
  EXPECT_LT(midway.x, 0.5f);
  EXPECT_VEC3_WITHIN(chain->targetPosition(), midway, 1e-3f);
  stepSeconds(0.5f);
  EXPECT_FALSE(point->movingToBone);
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), Vec3(0, 2, 0), 1e-3f);
}

TEST_F(FABRIKGuidePointTest, ReleasedOnAPlaneOnlyTheControlPointEasesBack) {
  // The same steps as on the line, but on a plane. Here the target stays at x = 0.5 while the
  // control point returns to the tip.
  build(false);
  chain->setPositionWeight(0.0f);
  point->weight = 0.0f;
  drag({0.5f, 0.0f, 0.0f});
  stepFrames(1);
  release();
  stepSeconds(0.6f);
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), Vec3(0, 2, 0), 1e-3f);
  EXPECT_VEC3_WITHIN(chain->targetPosition(), Vec3(0.5f, 2, 0), 1e-3f) << "the chain keeps its last target";
}

TEST_F(FABRIKGuidePointTest, AFarTouchDownNeitherDragsNorCancelsTheEaseBack) {
  build(false);
  drag({0.5f, 0.0f, 0.0f});
  release();
  ASSERT_TRUE(point->movingToBone);
  // The allowed distance is half a unit and the touch lands more than 3 units away, so it must be
  // refused. The raw position is written by hand because no real touch passes through the plane.
  point->touchDistanceToPointToMove = 0.5f;
  point->touchPlane->lastRawTouchPosition = Vec3(4, 2, 0);
  point->handleTouchToggled(Vec3(4, 2, 0), true);
  EXPECT_FALSE(point->isTouchDown);
  EXPECT_TRUE(point->movingToBone);
  // The sprite scale goes from 0.65 at zero progress to full size by 0.3.
  EXPECT_FLOAT_EQ(point->getGuidePointSpriteScaleForProgress(0.0f), 0.65f);
  EXPECT_FLOAT_EQ(point->getGuidePointSpriteScaleForProgress(0.3f), 1.0f);
}

}  // namespace
}  // namespace vandoly
