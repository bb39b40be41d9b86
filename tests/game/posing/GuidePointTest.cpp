// The guide point base: relative drags within the screen, its touch state,
// its rigid body, and the progress protocol's defaults.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/GuidePointProgressProviderBehavior.h"
#include "game/posing/TouchPlane.h"
#include "tests/game/posing/PosingFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Places a point at (1, 0, 0) below a touch plane. Opening is left to the tests, because one of
// them has to hand the point its own control point first.
class GuidePointTest : public testing::PosingFixture {
 protected:
  GuidePointTest() {
    makeLevel();
    engine::SceneObject& planeObject = child("Plane");
    plane = planeObject.addComponent<TouchPlane>();
    engine::SceneObject& pointObject = child("Point", &planeObject);
    pointObject.transform().setPosition({1, 0, 0});
    point = pointObject.addComponent<GuidePoint>();
  }

  // Each finger event gets a frame of its own. The last one nudges the finger by a hundredth of a
  // pixel, which sends one more move without shifting the result beyond the tolerance. The finger
  // is still down on return, and lifting it is up to the caller.
  void drag(const Vec3& from, const Vec3& to) {
    fingers().touchDown(0, pixelOf(from));
    stepFrames(1);
    fingers().touchMove(0, pixelOf(to));
    stepFrames(1);
    fingers().touchMove(0, pixelOf(to) + engine::Vec2(0.0f, 0.01f));
    stepFrames(1);
  }
  Vec3 controlPoint() const { return point->controlPoint->position(); }

  TouchPlane* plane = nullptr;
  GuidePoint* point = nullptr;
};

TEST_F(GuidePointTest, ADragMovesTheControlPointByTheDeltaNotToTheFinger) {
  open();
  stepFrames(1);
  EXPECT_EQ(point->controlPoint->object().name(), "Control Point");
  EXPECT_EQ(point->touchPlane.get(), plane);
  // The finger travels by (1, 1, 0), which takes the control point from (1, 0, 0) to (2, 1, 0).
  // Had it jumped to the finger, it would be at (-1, 2, 0).
  drag({-2, 1, 0}, {-1, 2, 0});
  EXPECT_TRUE(point->isTouchDown);
  EXPECT_VEC3_WITHIN(controlPoint(), Vec3(2, 1, 0), 1e-3f);
  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_FALSE(point->isTouchDown);
}

TEST_F(GuidePointTest, ADragOffScreenKeepsTheLeavingAxisAndOneBackIsAppliedInFull) {
  open();
  stepFrames(1);
  const float edge = camera->viewportToWorldPoint({1.0f, 0.5f, 10.0f}).x;
  // The start is 0.2 inside the right edge, so a step of 0.5 would end 0.3 outside. The x part is
  // dropped and the y part of 0.3 still applies.
  const Vec3 nearEdge{edge - 0.2f, 0, 0};
  point->controlPoint->setPosition(nearEdge);
  // The move handler is called directly with no finger on the screen, so the touch state has to be
  // set by hand.
  point->isTouchDown = true;
  point->handleTouchMoved(Vec3(0.0f), {0.5f, 0.3f, 0});  // would cross the right edge
  EXPECT_VEC3_WITHIN(controlPoint(), nearEdge + Vec3(0, 0.3f, 0), 1e-5f);

  // From 1 outside, the step of -0.5 still ends 0.5 outside, yet it is applied in full. What
  // counts is whether a move leads outward, not where it ends, or a point beyond the edge could
  // never be dragged back.
  const Vec3 beyond{edge + 1.0f, 0, 0};
  point->controlPoint->setPosition(beyond);
  point->handleTouchMoved(Vec3(0.0f), {-0.5f, 0.3f, 0});  // back toward the screen
  EXPECT_VEC3_WITHIN(controlPoint(), beyond + Vec3(-0.5f, 0.3f, 0), 1e-5f);
}

TEST_F(GuidePointTest, AnAutocompletedPointRefusesTouchDownsButRecordsALift) {
  open();
  stepFrames(1);
  point->autocomplete(0.5f);
  EXPECT_TRUE(point->autocompleted);
  // The refused touch down leaves no trace, not even its position, while the lift below does store
  // its own.
  point->handleTouchToggled({1, 2, 3}, true);
  EXPECT_FALSE(point->isTouchDown);
  EXPECT_VEC3_NEAR(point->worldTouchPosition, Vec3(0.0f));
  point->handleTouchToggled({4, 5, 6}, false);
  EXPECT_VEC3_NEAR(point->worldTouchPosition, Vec3(4, 5, 6));
}

TEST_F(GuidePointTest, TheControlPointsBodyIsKinematicWhileHeldAndStillAtEveryStep) {
  engine::SceneObject& cp = child("Body", &point->object());
  cp.addComponent<engine::SphereCollider>();
  auto* body = cp.addComponent<engine::Rigidbody>();
  // The control point is assigned before opening, so the point takes this one and its rigid body.
  point->controlPoint = &cp.transform();
  open();
  stepFrames(1);
  EXPECT_EQ(point->controlPointRb.get(), body);

  fingers().touchDown(0, pixelOf({0, 0, 0}));
  stepFrames(2);
  EXPECT_TRUE(body->isKinematic());
  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_FALSE(body->isKinematic());
  // Without the zeroing, most of this upward speed of 5 would remain after 0.05 seconds, far
  // outside the tolerance.
  body->setVelocity({0, 5, 0});
  stepSeconds(0.05f);
  EXPECT_VEC3_WITHIN(body->velocity(), Vec3(0.0f), 0.2f);  // zeroed before each step: gravity's one step at most
}

TEST_F(GuidePointTest, ReplacingThePlaneOfADisabledPointSubscribesOnItsNextActivation) {
  open();
  stepFrames(1);
  engine::SceneObject& otherObject = child("Other");
  auto* other = otherObject.addComponent<TouchPlane>();
  point->setEnabled(false);
  // Replacing the plane of a disabled point changes only the reference. Neither plane has a
  // listener until the point is enabled, and the size of 1 then rules out a double subscription.
  point->replaceTouchPlane(other);
  EXPECT_EQ(point->touchPlane.get(), other);
  EXPECT_TRUE(other->touchToggleListeners.empty());
  EXPECT_TRUE(plane->touchToggleListeners.empty());
  point->setEnabled(true);
  EXPECT_EQ(other->touchToggleListeners.size(), 1u);
  EXPECT_TRUE(plane->touchToggleListeners.empty());
}

TEST_F(GuidePointTest, WithoutAProgressBehaviourThePointNeverCompletesByItself) {
  open();
  stepFrames(1);
  // Without a behaviour the progress stays at 1, and that alone holds the point back:
  // canAutocomplete() is true as long as no finger is down.
  EXPECT_FLOAT_EQ(point->getProgress(), 1.0f);
  EXPECT_FLOAT_EQ(point->getGuidePointSpriteScaleForProgress(0.0f), 1.0f);
  EXPECT_TRUE(point->canAutocomplete());
  point->isTouchDown = true;
  EXPECT_FALSE(point->canAutocomplete());
  point->allowAutocompleteWhenTouchDown = true;
  EXPECT_TRUE(point->canAutocomplete());
}

TEST_F(GuidePointTest, TheBaseBehavioursCircleGrowsToFullSizeByAQuarter) {
  auto* behaviour = point->object().addComponent<GuidePointProgressProviderBehavior>();
  open();
  stepFrames(4);
  EXPECT_EQ(point->progressBehaviorBehavior.get(), behaviour);
  EXPECT_EQ(behaviour->guidePoint.get(), point);
  EXPECT_TRUE(point->initialized);
  // The scale is 0.65 + 1.4 * progress up to a quarter, so 0.1 gives 0.79 and 0.25 gives exactly
  // 1. The case at 0.9 shows that it stays there.
  const std::pair<float, float> cases[] = {{0.0f, 0.65f}, {0.1f, 0.79f}, {0.25f, 1.0f}, {0.9f, 1.0f}};
  for (auto [progress, scale] : cases) EXPECT_NEAR(point->getGuidePointSpriteScaleForProgress(progress), scale, 1e-6f);
  point->isTouchDown = true;
  EXPECT_FALSE(point->canAutocomplete());
  // The finger is lifted first, so the second refusal can only come from allowAutocomplete.
  point->isTouchDown = false;
  point->allowAutocomplete = false;
  EXPECT_FALSE(point->canAutocomplete());
}

}  // namespace
}  // namespace vandoly
