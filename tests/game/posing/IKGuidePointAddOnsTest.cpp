/*
 * Tests the parts that work around an IK guide point: its touch line templates, the ray that stops
 * it at obstacles, the head variant, and components that reset points, delay an easing distance,
 * restrict bones or stop tweens. They run on the sample character with a real solver. Objects
 * whose settings matter at activation are built inactive and switched on once filled in, and the
 * tests then step frames before reading results that need them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedHeadEffector.h"
#include "engine/ik/BipedIK.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/posing/FadeOutPositionWeightWhenGuidePointNotTouched.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKHeadPoint.h"
#include "game/posing/IKRestrictBoneMovement.h"
#include "game/posing/InputManager.h"
#include "game/posing/ResetIKGuidePoints.h"
#include "game/posing/SetMaxDistanceToTargetToPerformProgressEasing.h"
#include "game/posing/TouchLine.h"
#include "game/timeline/StepRunnerLevel.h"
#include "tests/game/posing/IKFigureFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::BipedEffector;
using engine::Vec3;

class IKGuidePointAddOnsTest : public testing::IKFigureFixture {
 protected:
  // The object is inactive while the effector type and solver are set, so the point's activation
  // finds them. It is not initialised on return: callers step a few frames first.
  IKGuidePoint* addPoint(BipedEffector type, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& pointObject = makeObject("Point", parent);
    pointObject.setActive(false);
    auto* p = pointObject.addComponent<IKGuidePoint>();
    p->effectorType = type;
    p->ik = ik;
    pointObject.setActive(true);
    return p;
  }
};

TEST_F(IKGuidePointAddOnsTest, TheTouchLineTemplatesPutEachEffectorsPointOnALine) {
  // Each name serves both as the last part of the template's path and as the expected name of the
  // effector, so a template saved with the wrong limb fails here.
  for (const char* e : {"LeftHand", "RightHand", "LeftFoot", "RightFoot"}) {
    SCOPED_TRACE(e);
    engine::SceneObject& t = loadTemplate(std::string("Posing/GuidePoints/TouchLines/") + e);
    ASSERT_NE(t.getComponent<TouchLine>(), nullptr);
    const auto* point = t.getComponent<IKGuidePoint>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(engine::enumName(point->effectorType), std::string(e));
    EXPECT_EQ(t.transform().find("Circle"), nullptr) << "the HUD draws the circle";
    EXPECT_EQ(loadTemplate(std::string("Posing/GuidePoints/TouchPlanes/") + e).transform().find("Circle"), nullptr);
  }
}

TEST_F(IKGuidePointAddOnsTest, TheImpenetrableRayKeepsTheHeightOrTheWholePlace) {
  IKGuidePoint* point = addPoint(BipedEffector::RightHand);
  stepFrames(3);
  // The floor and the wall below carry one of these two layers each, so both must be in the mask
  // for the ray to meet them.
  EXPECT_EQ(point->impenetrableLayerMasks, engine::Physics::getMask({"Obstacle", "Water"}));
  point->impenetrableRaycastLength = 2.0f;
  const Vec3 from = point->controlPoint->position();
  engine::SceneObject& floor = makeObject("Floor");
  floor.setLayer(engine::Physics::nameToLayer("Water"));
  // The floor is 0.2 thick and centred 0.6 below the start, so its top lies 0.5 below and a move
  // down by 1 has to pass through it.
  floor.transform().setPosition(from - Vec3(0, 0.6f, 0));
  floor.addComponent<engine::BoxCollider>()->setSize({10, 0.2f, 10});
  // A frame passes so that physics knows the new collider before a ray is cast.
  stepFrames(1);
  EXPECT_VEC3_NEAR(point->rbSnapToBounds(from + Vec3(0.5f, 0.2f, 0)), from + Vec3(0.5f, 0.2f, 0)) << "nothing hit";
  // The move down is blocked, but the same move at the old height is free, so x advances by 0.3
  // and y stays.
  EXPECT_VEC3_NEAR(point->rbSnapToBounds(from + Vec3(0.3f, -1.0f, 0)), from + Vec3(0.3f, 0, 0)) << "the height kept";

  engine::SceneObject& wall = makeObject("Wall");
  wall.setLayer(engine::Physics::nameToLayer("Obstacle"));
  // The wall's faces lie 0.4 and 0.6 from the start along x. The sloping move to x + 1 is blocked,
  // and so is its level variant, which leaves nothing but the starting place.
  wall.transform().setPosition(from + Vec3(0.5f, 0, 0));
  wall.addComponent<engine::BoxCollider>()->setSize({0.2f, 10, 10});
  stepFrames(1);
  EXPECT_VEC3_NEAR(point->rbSnapToBounds(from + Vec3(1.0f, -1.0f, 0)), from) << "blocked both ways";
}

TEST_F(IKGuidePointAddOnsTest, AHeadPointDragsTheHeadEffectorAndRidesOnTheHeadWhenIdle) {
  engine::SceneObject& targetObject = makeObject("Head Target");
  targetObject.setActive(false);
  auto* head = targetObject.addComponent<engine::BipedHeadEffector>();
  head->ik = ik;
  engine::SceneObject& pointObject = makeObject("Head Point");
  pointObject.setActive(false);
  auto* point = pointObject.addComponent<IKHeadPoint>();
  point->ik = head;
  pointObject.setActive(true);
  stepFrames(5);
  ASSERT_TRUE(point->initialized);
  engine::Transform& headBone = *head->headBone();
  // The test activates only the point's object, so the head target must have been switched on by
  // the point.
  EXPECT_TRUE(targetObject.activeSelf());
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), headBone.position(), 1e-4f);
  EXPECT_VEC3_WITHIN(targetObject.transform().position(), headBone.position(), 1e-4f);

  const Vec3 start = point->controlPoint->position();
  point->handleTouchToggled(start, true);
  // While the touch lasts, the head target takes the drag's delta at once, without a frame in
  // between.
  point->handleTouchMoved(start + Vec3(0.1f, 0, 0), Vec3(0.1f, 0, 0));
  EXPECT_VEC3_WITHIN(targetObject.transform().position(), start + Vec3(0.1f, 0, 0), 1e-4f);
  // The lift starts a timed return of the control point to the head bone. movingToBone marks that
  // it is under way, and 0.6 seconds is enough for it to end.
  point->handleTouchToggled(start, false);
  EXPECT_TRUE(point->movingToBone);
  stepSeconds(0.6f);
  EXPECT_FALSE(point->movingToBone);
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), headBone.position(), 1e-3f);
}

TEST_F(IKGuidePointAddOnsTest, ResetsAndTheDelayedEasingDistanceActOnActivation) {
  IKGuidePoint* point = addPoint(BipedEffector::LeftHand);
  stepFrames(3);
  point->autocompleted = true;
  engine::SceneObject& resetObject = makeObject("Reset");
  resetObject.setActive(false);
  resetObject.addComponent<ResetIKGuidePoints>()->guidePoints.emplace_back(point);
  auto* easing = resetObject.addComponent<SetMaxDistanceToTargetToPerformProgressEasing>();
  easing->guidePoint = point;
  easing->maxDistanceToTargetToPerformProgressEasing = 0.8f;
  easing->delay = 0.5f;
  // One activation sets off both components. The reset must be complete when this call returns,
  // with the point initialised again, while the easing distance waits for its delay.
  resetObject.setActive(true);
  EXPECT_FALSE(point->autocompleted);
  EXPECT_TRUE(point->initialized);
  // The checks at 0.4 and 0.6 seconds lie on either side of the delay of 0.5.
  stepSeconds(0.4f);
  EXPECT_EQ(point->maxDistanceToTargetToPerformProgressEasing, 0.0f);
  stepSeconds(0.2f);
  EXPECT_FLOAT_EQ(point->maxDistanceToTargetToPerformProgressEasing, 0.8f);
}

TEST_F(IKGuidePointAddOnsTest, ABoneRestrictionSnapshotsItsBonesAndHoldsTheBodyWeight) {
  engine::SceneObject& planeObject = makeObject("Plane");
  auto* plane = planeObject.addComponent<TouchPlane>();
  auto* restrict = makeObject("Restriction", &planeObject).addComponent<IKRestrictBoneMovement>();
  restrict->ik = ik;
  restrict->restrictedTypes = {BipedEffector::LeftFoot, BipedEffector::RightFoot};
  restrict->bodyPositionWeight = 0.4f;
  // The count is taken before the first frame, when the restriction has yet to subscribe.
  // Comparing with it keeps the test independent of other listeners on the plane, and shows that
  // deactivation removes exactly the one added.
  const size_t listeners = plane->touchToggleListeners.size();
  stepFrames(1);
  EXPECT_EQ(restrict->touchPlane.get(), plane);
  EXPECT_EQ(plane->touchToggleListeners.size(), listeners + 1);
  ASSERT_TRUE(restrict->restrictedCache);
  EXPECT_EQ(restrict->restrictedCache->object().name(), "Orientation Cache");
  EXPECT_EQ(restrict->restrictedCache->object().children().size(), 2u) << "one stored bone per restricted type";
  EXPECT_FLOAT_EQ(ik->effector(BipedEffector::Body)->positionWeight(), 0.4f);
  restrict->object().setActive(false);
  EXPECT_EQ(plane->touchToggleListeners.size(), listeners);
}

TEST_F(IKGuidePointAddOnsTest, TheNewlyTouchedPointsTweensStopAfterTwoPhysicsSteps) {
  engine::SceneObject& levelObject = makeObject("Level");
  // The level is assembled while inactive, so the holder and the point below it start together
  // with the level, when the input manager and all settings are in place.
  levelObject.setActive(false);
  levelObject.addComponent<InputManager>();
  levelObject.addComponent<StepRunnerLevel>()->runner = false;
  engine::SceneObject& holder = makeObject("Points", &levelObject);
  holder.addComponent<FadeOutPositionWeightWhenGuidePointNotTouched>();
  IKGuidePoint* point = addPoint(BipedEffector::RightHand, &holder);
  levelObject.setActive(true);
  stepFrames(3);
  auto* fade = holder.getComponent<FadeOutPositionWeightWhenGuidePointNotTouched>();
  ASSERT_EQ(fade->guidePoints.size(), 1u);
  ASSERT_TRUE(fade->level);

  // Five seconds is far longer than the frames stepped here, so the tween cannot end by itself and
  // its disappearance means that it was stopped.
  engine::Tweens::value(0.0f, 1.0f, 5.0f, [](float) {}).setTarget(point);
  // The event carries only a bool and does not say which point was touched, so the point's own
  // flag has to be set before the event is invoked.
  point->isTouchDown = true;
  fade->level->inputManager->touchToggleListeners.invoke(true);
  EXPECT_TRUE(engine::Tweens::isTweening(point));
  // The tween outlives the event itself, since stopping waits for two physics steps. Five frames
  // leave room for both.
  stepFrames(5);
  EXPECT_EQ(fade->touchedGuidePoint.get(), point);
  EXPECT_FALSE(engine::Tweens::isTweening(point));
}

}  // namespace
}  // namespace vandoly
