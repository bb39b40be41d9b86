// The points that move a control point for others to read: the chasing
// points, the joystick point on the ground, the button point and the aiming
// point.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/posing/ButtonGuidePoint.h"
#include "game/posing/ButtonGuidePointClickHandler.h"
#include "game/posing/JoystickGuidePoint.h"
#include "game/posing/LeftRightRunnerGuidePoint.h"
#include "game/posing/MoveToTouchGuidePoint.h"
#include "game/posing/TouchPlane.h"
#include "tests/game/posing/PosingFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Each test gets a level with one touch plane, and its guide points are made under that plane's
// object. Points are configured before open() and a first frame; after that the tests drive them
// through their handlers and fields, or in the joystick case through a scripted finger.
class SimpleGuidePointsTest : public testing::PosingFixture {
 protected:
  SimpleGuidePointsTest() {
    makeLevel();
    planeObject = &child("Plane");
    plane = planeObject->addComponent<TouchPlane>();
  }

  template <typename P>
  P& makePoint(const Vec3& at) {
    // The position is set before the component is added, so the point already stands at `at` when
    // it first runs and its control point starts from there.
    engine::SceneObject& o = child("Point", planeObject);
    o.transform().setPosition(at);
    return *o.addComponent<P>();
  }

  engine::SceneObject* planeObject = nullptr;
  TouchPlane* plane = nullptr;
};

TEST_F(SimpleGuidePointsTest, ATapSendsTheChaserGlidingAtItsSpeedAndTheGlideEndsNearThePoint) {
  auto& point = makePoint<MoveToTouchGuidePoint>({1, 0, 0});
  point.movementSpeed = 6.0f;
  point.updateType = ChaseTouchGuidePoint::kPerFrame;
  open();
  stepFrames(1);
  point.handleTouchToggled({4, 0, 0}, true);
  // Touching down puts the target on the point's own position, not on the finger at x = 4, so
  // there is nothing to chase yet.
  EXPECT_VEC3_NEAR(point.targetWorldTouchPosition, Vec3(1, 0, 0));
  point.handleTouchToggled({4.3f, 0, 0}, false);  // within half a unit: a tap
  EXPECT_VEC3_NEAR(point.targetWorldTouchPosition, Vec3(4.3f, 0, 0));

  const float before = point.controlPoint->position().x;
  stepFrames(1);
  const float step = point.controlPoint->position().x - before;
  EXPECT_GT(step, 0.0f);
  EXPECT_LE(step, 6.0f * engine::Time::deltaTime() + 1e-4f);
  // The remaining glide shrinks by 5 % per tick.
  const Vec3 p = point.controlPoint->position();
  // The shrink is taken from the position after the move, so the order within a tick matters: with
  // p.x at 1.1 the gap of 3.2 becomes 3.04 and the target reads 4.14. The target creeps back
  // toward the chaser, which is why the glide ends short of the tapped point.
  EXPECT_NEAR(point.targetWorldTouchPosition.x - p.x, (4.3f - p.x) * 0.95f, 1e-4f);

  stepSeconds(3.0f);
  EXPECT_VEC3_NEAR(point.targetWorldTouchPosition, Vec3(0.0f));
  const Vec3 rest = point.controlPoint->position();
  stepFrames(5);
  EXPECT_VEC3_NEAR(point.controlPoint->position(), rest);
}

TEST_F(SimpleGuidePointsTest, ADragMovesTheTargetByTheDeltasAndALongLiftIsNoTap) {
  auto& point = makePoint<MoveToTouchGuidePoint>({1, 0, 0});
  point.movementSpeed = 1000.0f;
  point.updateType = ChaseTouchGuidePoint::kPerFrame;
  plane->ignoreAxisY = true;
  open();
  stepFrames(1);
  point.handleTouchToggled({0, 0, 0}, true);
  point.handleTouchMoved({0, 0, 0}, {2, 1, 0});
  // The delta is added to the point's position: (1, 0, 0) plus (2, 1, 0). The target keeps the y
  // of 1 although the plane ignores that axis; the axis is dropped when the chaser moves.
  EXPECT_VEC3_NEAR(point.targetWorldTouchPosition, Vec3(3, 1, 0));
  EXPECT_VEC3_NEAR(point.controlPoint->position(), Vec3(1, 0, 0));  // the chase moves it, not the drag
  stepFrames(1);
  EXPECT_VEC3_NEAR(point.controlPoint->position(), Vec3(3, 0, 0));  // the ignored axis stays
  // This lift is 2 units from the touch-down at the origin, past the half unit of a tap, so the
  // dragged target must survive it.
  point.handleTouchToggled({2, 0, 0}, false);
  EXPECT_VEC3_NEAR(point.targetWorldTouchPosition, Vec3(3, 1, 0));
}

TEST_F(SimpleGuidePointsTest, TheOriginIsNoTargetAndTheRunnerChasesOnEveryAxis) {
  auto& chaser = makePoint<MoveToTouchGuidePoint>({1, 1, 0});
  auto& runner = makePoint<LeftRightRunnerGuidePoint>({1, 1, 0});
  for (ChaseTouchGuidePoint* p : {static_cast<ChaseTouchGuidePoint*>(&chaser), static_cast<ChaseTouchGuidePoint*>(&runner)}) {
    p->movementSpeed = 1000.0f;
    p->updateType = ChaseTouchGuidePoint::kPerFrame;
  }
  plane->ignoreAxisY = true;
  open();
  stepFrames(1);
  // Speed and frames would be ample to reach the origin, so staying put shows that a zero target
  // is read as no target.
  chaser.targetWorldTouchPosition = Vec3(0.0f);
  stepFrames(3);
  EXPECT_VEC3_NEAR(chaser.controlPoint->position(), Vec3(1, 1, 0));

  runner.isTouchDown = true;
  runner.targetWorldTouchPosition = Vec3(3, 2, 0);
  stepFrames(1);
  // y arrives at 2 although the plane ignores that axis, unlike the chaser of the drag test, which
  // kept its own y.
  EXPECT_VEC3_NEAR(runner.controlPoint->position(), Vec3(3, 2, 0));
}

TEST_F(SimpleGuidePointsTest, StopMovingLetsGoAndPinsTheTargetOnThePoint) {
  auto& point = makePoint<MoveToTouchGuidePoint>({1, 0, 0});
  open();
  stepFrames(1);
  point.isTouchDown = true;
  point.targetWorldTouchPosition = Vec3(5, 0, 0);
  // No frame passes after the target is set, so the point is still at x = 1; the target is pinned
  // there, not reset to zero.
  point.stopMoving();
  EXPECT_FALSE(point.isTouchDown);
  EXPECT_VEC3_NEAR(point.targetWorldTouchPosition, Vec3(1, 0, 0));
}

TEST_F(SimpleGuidePointsTest, TheButtonPointFollowsItsTargetIsReadyAtOnceAndClicksThrough) {
  engine::SceneObject& anchor = child("Anchor");
  anchor.transform().setPosition({2, 1, 0});
  auto& point = makePoint<ButtonGuidePoint>({0, 0, 0});
  point.target = &anchor.transform();
  int clicks = 0;
  point.onClick.add([&clicks] { ++clicks; });
  open();
  stepFrames(1);
  EXPECT_TRUE(point.initialized);
  EXPECT_VEC3_NEAR(point.controlPoint->position(), Vec3(2, 1, 0));
  // Moving the anchor after the start shows that the point keeps following it and does not copy
  // its place just once.
  anchor.transform().setPosition({3, 1, 0});
  stepFrames(1);
  EXPECT_VEC3_NEAR(point.controlPoint->position(), Vec3(3, 1, 0));
  point.handleClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(point.raycastPadding, -40.0f);
}

TEST_F(SimpleGuidePointsTest, TheClickHandlerReportsThePressAndClearsOnTheLift) {
  auto* handler = child("Circle").addComponent<ButtonGuidePointClickHandler>();
  int downs = 0;
  handler->onClickDown.add([&downs] { ++downs; });
  open();
  engine::PointerEventData event;
  // The callbacks are called directly with a default event. The listener hears of the press; the
  // lift clears isPressed and leaves the count at 1.
  handler->onPointerDown(event);
  EXPECT_TRUE(handler->isPressed);
  EXPECT_EQ(downs, 1);
  handler->onPointerUp(event);
  EXPECT_FALSE(handler->isPressed);
  EXPECT_EQ(downs, 1);
}

TEST_F(SimpleGuidePointsTest, AJoystickPushIntoTheEdgeOfTheGroundSlidesAlongIt) {
  // Ground for z up to 1: beyond it the point would leave the ground.
  engine::SceneObject& ground = child("Ground");
  // The box is 0.2 high and centred at -0.1, which puts its top at y = 0, the height the point
  // must keep. Its depth of 2 spans z from -1 to 1.
  ground.transform().setPosition({0, -0.1f, 0});
  ground.addComponent<engine::BoxCollider>()->setSize({20, 0.2f, 2});
  world.system<engine::EventSystem>();
  auto* canvas = engine::SceneObject::create("Canvas")->addComponent<engine::Canvas>();
  engine::SceneObject& pad = *engine::SceneObject::create("Joystick", &canvas->object().transform());
  engine::RectTransform& r = engine::RectTransform::of(pad);
  r.setAnchorMin({0, 0});
  r.setAnchorMax({0, 0});
  r.setPivot({0, 0});
  r.setSizeDelta({200, 200});
  r.setAnchoredPosition({100, 100});  // centre (200, 200), half-size 100
  pad.addComponent<engine::Image>();
  auto* stick = pad.addComponent<engine::Joystick>();

  // The point starts 0.2 units from the edge in z but has 10 units of ground on either side in x,
  // so a diagonal push can lose its z part and keep its x part.
  auto& point = makePoint<JoystickGuidePoint>({0, 0, 0.8f});
  point.joystick = stick;
  point.scale = 0.1f;
  open();
  stepFrames(1);
  fingers().touchDown(0, {300, 300});  // up and to the right, each axis 1/sqrt(2)
  stepFrames(3);
  const Vec3 p = point.controlPoint->position();
  EXPECT_GT(p.x, 0.1f);            // the part along the edge is kept
  EXPECT_LE(p.z, 1.0f + 1e-4f);    // the blocked part is dropped
  EXPECT_FLOAT_EQ(p.y, 0.0f);
  fingers().touchUp(0);
  stepFrames(1);
  const Vec3 rest = point.controlPoint->position();
  stepFrames(2);
  EXPECT_VEC3_NEAR(point.controlPoint->position(), rest);
}

}  // namespace
}  // namespace vandoly
