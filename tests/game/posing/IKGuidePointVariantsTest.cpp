/*
 * Exercises the specialised guide points: held, crate foot, multi-effector and bone pin, together
 * with the puller that moves a character by a held point. The shared fixture creates a point on
 * the figure's solver and simulates a drag by calling the touch handlers directly, without screen
 * input. Effects are then read after stepping frames, because weights, falling and pulling advance
 * with time. Two derived fixtures add what their tests share, a puller on a held hand and a crate
 * under a foot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Crate.h"
#include "game/posing/AnimatorBonePinRotationGuidePoint.h"
#include "game/posing/CrateFootKGuidePoint.h"
#include "game/posing/HeldIKGuidePoint.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKMultiGuidePoint.h"
#include "game/posing/PinAnimatorBone.h"
#include "game/posing/PullAnimatorUsingHeldIKGuidePoint.h"
#include "game/timeline/PullAnimatorProgressProvider.h"
#include "game/ui/DraggableImage.h"
#include "tests/game/posing/IKFigureFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::BipedEffector;
using engine::Vec3;

class IKGuidePointVariantsTest : public testing::IKFigureFixture {
 protected:
  // Configures the point while its object is inactive, and fills `out` before activation, so code
  // run by the activation can already use the caller's pointer.
  template <typename T>
  T* addPoint(BipedEffector type, T** out = nullptr) {
    engine::SceneObject& pointObject = makeObject("Point");
    pointObject.setActive(false);
    T* p = pointObject.addComponent<T>();
    p->effectorType = type;
    p->ik = ik;
    if (out) *out = p;
    pointObject.setActive(true);
    return p;
  }
  // Presses at the control point and moves once, leaving the finger down. A caller that needs a
  // release must send it itself.
  void drag(GuidePoint& p, Vec3 delta) {
    const Vec3 at = p.controlPoint->position();
    p.handleTouchToggled(at, true);
    p.handleTouchMoved(at + delta, delta);
  }
  engine::BipedIKEffector& effector(BipedEffector type) { return *ik->effector(type); }
};

TEST_F(IKGuidePointVariantsTest, AHeldPointFadesInOnTouchAndOutFromTheWeightItReached) {
  auto* held = addPoint<HeldIKGuidePoint>(BipedEffector::RightHand);
  stepFrames(3);
  ASSERT_TRUE(held->initialized);
  engine::BipedIKEffector& hand = effector(BipedEffector::RightHand);
  EXPECT_EQ(hand.positionWeight(), 0.0f) << "nothing pulls before the finger holds it";

  drag(*held, Vec3(0.2f, 0.0f, 0.0f));
  // Long enough for the fade-in to have begun and too short for it to end, so the release below
  // starts from a weight strictly between 0 and 1.
  stepSeconds(0.2f);
  const float reached = hand.positionWeight();
  EXPECT_GT(reached, 0.0f);
  EXPECT_LT(reached, 1.0f);

  held->handleTouchToggled(held->controlPoint->position(), false);
  EXPECT_TRUE(held->fadingOut);
  stepFrames(1);
  EXPECT_LE(hand.positionWeight(), reached) << "fades from the weight reached, not from 1";
  stepSeconds(1.0f);
  EXPECT_EQ(hand.positionWeight(), 0.0f);
  EXPECT_FALSE(held->fadingOut);
  // Released, the control point and the target ride on the bone.
  EXPECT_VEC3_WITHIN(held->controlPoint->position(), bone(BipedEffector::RightHand).position(), 1e-3f);
  EXPECT_VEC3_WITHIN(hand.position(), bone(BipedEffector::RightHand).position(), 1e-3f);
}

TEST_F(IKGuidePointVariantsTest, ACancelledHeldPointFadesOutOverASecond) {
  auto* held = addPoint<HeldIKGuidePoint>(BipedEffector::LeftHand);
  // This long fade-out must not apply to a cancelled touch: with it, the weight would still be
  // well above 0 after 1.1 seconds.
  held->weightFadeOutDuration = 5.0f;
  stepFrames(3);
  drag(*held, Vec3(0.1f, 0.0f, 0.0f));
  // Lets the fade-in finish, so the cancel starts from the full weight of 1.
  stepSeconds(1.1f);
  EXPECT_FLOAT_EQ(effector(BipedEffector::LeftHand).positionWeight(), 1.0f);
  held->cancelTouch();
  EXPECT_FALSE(held->isTouchDown);
  stepSeconds(1.1f);
  EXPECT_EQ(effector(BipedEffector::LeftHand).positionWeight(), 0.0f);
}

// Holds a right-hand point whose stretch from the bone drives a puller along x at speed 2. With
// the solver's weight at 0 the bone does not follow the finger, so the stretch stays as large as
// the drag made it.
class PullerTest : public IKGuidePointVariantsTest {
 protected:
  PullerTest() {
    ik->setPositionWeight(0.0f);  // the bones stay where the animation puts them
    held = addPoint<HeldIKGuidePoint>(BipedEffector::RightHand);
    puller = makeObject("Puller").addComponent<PullAnimatorUsingHeldIKGuidePoint>();
    puller->guidePoints.emplace_back(held);
    puller->pulledAxis = Vec3(1, 0, 0);
    puller->pullingSpeed = 2.0f;
    stepFrames(3);
  }
  HeldIKGuidePoint* held = nullptr;
  PullAnimatorUsingHeldIKGuidePoint* puller = nullptr;
};

TEST_F(PullerTest, OnlyAStretchAlongThePulledAxisMovesTheCharacter) {
  const Vec3 start = figure.transform().position();
  drag(*held, Vec3(-0.3f, 0.0f, 0.0f));
  stepFrames(1);
  // The puller counts as pulled while the finger holds a stretched point, even when the stretch
  // points against the axis and moves nothing.
  EXPECT_TRUE(puller->isPulled());
  EXPECT_VEC3_NEAR(figure.transform().position(), start);

  // The move is relative to the control point, which lies 0.3 behind the bone, so the stretch
  // becomes -0.3 + 0.6 = 0.3 along the axis.
  held->handleTouchMoved(held->controlPoint->position() + Vec3(0.6f, 0, 0), Vec3(0.6f, 0, 0));
  stepFrames(1);
  // At this stretch the pull runs at three times pullingSpeed, 3 * 2 = 6 units per second, scaled
  // by the frame time.
  const float expected = 3.0f * puller->pullingSpeed * engine::Time::deltaTime();
  EXPECT_VEC3_WITHIN(puller->lastTickPulledAmount, Vec3(expected, 0, 0), 1e-3f);
  EXPECT_VEC3_WITHIN(figure.transform().position(), start + Vec3(expected, 0, 0), 1e-3f);

  held->handleTouchToggled(held->controlPoint->position(), false);
  stepFrames(1);
  EXPECT_FALSE(puller->isPulled());
}

TEST_F(PullerTest, IgnoredAxesAreThoseThatDoNotPullOrPointAgainstTheAxis) {
  // The arguments are the axis component and the stretch along it. A zero component is ignored,
  // and so are opposite signs in either order; equal signs or a zero stretch are not.
  EXPECT_TRUE(PullAnimatorUsingHeldIKGuidePoint::shouldIgnoreAxis(0.0f, 1.0f));
  EXPECT_TRUE(PullAnimatorUsingHeldIKGuidePoint::shouldIgnoreAxis(1.0f, -0.1f));
  EXPECT_TRUE(PullAnimatorUsingHeldIKGuidePoint::shouldIgnoreAxis(-2.0f, 0.1f));
  EXPECT_FALSE(PullAnimatorUsingHeldIKGuidePoint::shouldIgnoreAxis(1.0f, 0.0f));
  EXPECT_FALSE(PullAnimatorUsingHeldIKGuidePoint::shouldIgnoreAxis(-1.0f, -0.5f));
}

TEST_F(PullerTest, ANonPositiveRequiredDistanceIsReportedOnceAndNeverPulls) {
  puller->requiredDistanceFromBoneToPull = 0.0f;
  const Vec3 start = figure.transform().position();
  drag(*held, Vec3(0.5f, 0.0f, 0.0f));
  // Three frames give the error three chances to be logged, so a count of 1 shows that it is not
  // repeated. The 0.5 drag points along the axis, so its direction is not what stops the pull.
  stepFrames(3);
  EXPECT_VEC3_NEAR(figure.transform().position(), start);
  EXPECT_EQ(log.count("requiredDistanceFromBoneToPull"), 1);
}

TEST_F(PullerTest, ThePullProgressCountsTheHeldPointsTravelAndThePulledTime) {
  auto* progress = makeObject("Pull Progress").addComponent<PullAnimatorProgressProvider>();
  progress->pull = puller;
  progress->pulledDistance = 1.0f;
  // The long duration keeps the share of the pulled time tiny over these few frames, so the
  // distance alone sets the expected value.
  progress->pulledDuration = 100.0f;
  stepFrames(1);
  EXPECT_EQ(progress->getProgress(), 1.0f);
  drag(*held, Vec3(0.3f, 0.0f, 0.0f));
  stepFrames(2);  // the puller names the point, then the provider records where it is
  // Only travel after the provider has recorded a position counts. The earlier 0.3 drag is left
  // out, and 0.25 of the required 1 brings the progress from 1 down to 0.75.
  held->handleTouchMoved(held->controlPoint->position() + Vec3(0.25f, 0, 0), Vec3(0.25f, 0, 0));
  stepFrames(1);
  EXPECT_NEAR(progress->lastPulledDistance, 0.25f, 1e-3f);
  EXPECT_NEAR(progress->getProgress(), 0.75f, 1e-3f);
  EXPECT_GT(progress->lastPulledDuration, 0.0f);
}

// Stands the figure on a crate that a released right foot can fall onto.
class CrateFootTest : public IKGuidePointVariantsTest {
 protected:
  CrateFootTest() {
    engine::SceneObject& ground = makeObject("Crate");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the height of the
    // control point equals its gap to the ground.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>()->setSize({20, 1, 20});
    crate = ground.addComponent<Crate>();
    crate->stepEffect = &makeObject("Step Effect Template");
    crate->stepEffect->setActive(false);
    foot = addPoint<CrateFootKGuidePoint>(BipedEffector::RightFoot);
    // A release must leave the point hovering where hover() put it; a snap back to the bone would
    // compete with the fall.
    foot->allowSnapControlPointBackToBoneOnTouchUp = false;
    stepFrames(3);
  }
  // Lifts the control point to `height` and lets it go.
  void hover(float height) {
    Vec3 p = foot->controlPoint->position();
    p.y = height;
    foot->controlPoint->setPosition(p);
    // The press and release happen at the raised position, and it is the release that lets the
    // foot sink.
    foot->handleTouchToggled(p, true);
    foot->handleTouchToggled(p, false);
  }
  Crate* crate = nullptr;
  CrateFootKGuidePoint* foot = nullptr;
};

TEST_F(CrateFootTest, AReleasedFootSinksAtMostAFramesSpeedAndHalfTheGap) {
  struct Case {
    float speed;
    bool halfGapBinds;
  };
  // From a gap of 1, speed 1 moves one frame time per step, less than half the gap. Speed 100
  // would exceed half the gap in any frame longer than 5 ms, so the gap halves instead: 1, 0.5,
  // 0.25.
  for (const Case c : {Case{1.0f, false}, Case{100.0f, true}}) {
    SCOPED_TRACE(c.speed);
    foot->gravitySpeedMultiplier = c.speed;
    hover(1.0f);
    for (int frame = 0; frame < 5; ++frame) {
      const float gap = foot->controlPoint->position().y;
      // Within the raycast length the foot reaches the ground, and the two limits on a free fall
      // are no longer compared.
      if (gap <= foot->gravityRaycastLength) break;
      stepFrames(1);
      const float step = gap - foot->controlPoint->position().y;
      EXPECT_LE(step, c.speed * engine::Time::deltaTime() + 1e-5f);
      EXPECT_LE(step, gap * 0.5f + 1e-5f);
      EXPECT_NEAR(step, c.halfGapBinds ? gap * 0.5f : engine::Time::deltaTime(), 1e-4f);
    }
  }
}

TEST_F(CrateFootTest, LandingReportsTheCrateOncePerRelease) {
  foot->gravitySpeedMultiplier = 100.0f;
  hover(1.0f);
  // The gap at least halves each frame at this speed, so ten frames are ample: ten halvings alone
  // would leave about 0.001.
  stepFrames(10);
  EXPECT_TRUE(foot->hasLandedOnGroundSinceLastTouch);
  EXPECT_TRUE(crate->steppedOn);
  ASSERT_EQ(crate->object().children().size(), 1u) << "the step effect is placed once";
  // The effect lies on the crate's top face, y = 0, rather than at the crate's centre at -0.5.
  EXPECT_NEAR(crate->object().children().front()->transform().position().y, 0.0f, 1e-3f);

  hover(1.0f);
  EXPECT_FALSE(foot->hasLandedOnGroundSinceLastTouch) << "a release re-arms the report";
  stepFrames(10);
  EXPECT_TRUE(foot->hasLandedOnGroundSinceLastTouch);
  EXPECT_EQ(crate->object().children().size(), 1u) << "the crate marks only its first landing";
}

TEST_F(IKGuidePointVariantsTest, AMultiPointSitsOnTheEffectorsCentroidAndMovesThemTogether) {
  engine::SceneObject& pointObject = makeObject("Hands");
  pointObject.setActive(false);
  auto* multi = pointObject.addComponent<IKMultiGuidePoint>();
  multi->ik = ik;
  multi->effectorTypes = {BipedEffector::LeftHand, BipedEffector::RightHand};
  pointObject.setActive(true);
  stepFrames(3);
  ASSERT_TRUE(multi->initialized);
  const Vec3 left = bone(BipedEffector::LeftHand).position();
  const Vec3 right = bone(BipedEffector::RightHand).position();
  EXPECT_VEC3_WITHIN(multi->controlPoint->position(), (left + right) * 0.5f, 1e-3f);
  ASSERT_EQ(multi->offsets.size(), 2u);
  // The control point is the midpoint of two hands, so their offsets from it are equal and
  // opposite.
  EXPECT_VEC3_WITHIN(multi->offsets[0], -multi->offsets[1], 1e-4f);

  const Vec3 delta(0.0f, 0.2f, 0.0f);
  drag(*multi, delta);
  const Vec3 cp = multi->controlPoint->position();
  // Each effector keeps its own offset from the control point, so the hands move together without
  // closing the distance between them.
  EXPECT_VEC3_WITHIN(effector(BipedEffector::LeftHand).position(), cp + multi->offsets[0], 1e-4f);
  EXPECT_VEC3_WITHIN(effector(BipedEffector::RightHand).position(), cp + multi->offsets[1], 1e-4f);

  multi->ignoreAxisY = true;
  const float leftHeight = effector(BipedEffector::LeftHand).position().y;
  multi->handleTouchMoved(cp + delta, delta);
  EXPECT_NEAR(effector(BipedEffector::LeftHand).position().y, leftHeight, 1e-4f) << "an ignored axis stays";

  // A multi point shrinks further than a single one, down to 0.65 at zero progress, and is back at
  // full size by 0.25.
  EXPECT_FLOAT_EQ(multi->getGuidePointSpriteScaleForProgress(0.0f), 0.65f);
  EXPECT_FLOAT_EQ(multi->getGuidePointSpriteScaleForProgress(0.25f), 1.0f);
  EXPECT_EQ(multi->getProgress(), 1.0f) << "no measures";
  // Without measures there is nothing to glide to, so the call returns false, yet the point is
  // still marked as autocompleted.
  EXPECT_FALSE(multi->autocomplete(0.5f));
  EXPECT_TRUE(multi->autocompleted);
}

TEST_F(IKGuidePointVariantsTest, AMultiPointReportsItsSmallestMeasureAndGlidesEachListsBest) {
  engine::SceneObject& pointObject = makeObject("Hands");
  pointObject.setActive(false);
  auto* multi = pointObject.addComponent<IKMultiGuidePoint>();
  multi->ik = ik;
  multi->effectorTypes = {BipedEffector::LeftHand, BipedEffector::RightHand};
  pointObject.setActive(true);
  stepFrames(3);
  // A measure of `type` whose point started `start` from `goal` and now is `now` away.
  auto measure = [&](BipedEffector type, Vec3 goal, float start, float now) {
    auto m = std::make_shared<IKProgressProvider::OrientationProgress>();
    auto* o = makeObject("Target").addComponent<IKBoneOrientation>();
    o->type = type;
    o->transform().setPosition(goal);
    m->orientation = o;
    m->ik = ik;
    engine::Transform& p = makeObject("Measured").transform();
    p.setPosition(goal + Vec3(start, 0, 0));
    m->measureUsingTransform = &p;
    // The reference distance is taken here, before the transform moves to its present place.
    m->start();
    p.setPosition(goal + Vec3(now, 0, 0));
    return m;
  };
  const Vec3 leftGoal(-0.5f, 1.5f, 0.2f);
  // There is one list per effector, in the order of effectorTypes. The ratios are 0.6 for the left
  // hand and 0.3 for the right.
  multi->orientationProgresses = {{measure(BipedEffector::LeftHand, leftGoal, 1.0f, 0.6f)},
                                  {measure(BipedEffector::RightHand, {0.5f, 1.5f, 0.2f}, 1.0f, 0.3f)}};
  EXPECT_NEAR(multi->getProgress(), 0.3f, 1e-4f) << "the smallest over every list";
  multi->progressEase = engine::Ease::OutQuad;
  // OutQuad is 1 - (1 - p)^2, so 0.3 becomes 1 - 0.49 = 0.51.
  EXPECT_NEAR(multi->getProgress(), 1.0f - 0.7f * 0.7f, 1e-4f);

  EXPECT_TRUE(multi->autocomplete(0.4f));
  stepSeconds(0.5f);
  // The left hand is checked because it does not hold the smallest measure: a glide of the overall
  // best alone would leave it behind.
  EXPECT_VEC3_WITHIN(effector(BipedEffector::LeftHand).position(), leftGoal, 1e-3f) << "each list's effector glides";
  EXPECT_FALSE(multi->autocomplete(0.4f)) << "once";
}

TEST_F(IKGuidePointVariantsTest, ABonePinHandleWithoutARadiusKeepsThePinsRotation) {
  engine::SceneObject& pinObject = makeObject("Pin");
  pinObject.transform().setLocalRotation(engine::math::fromEuler(0, 30, 0));
  auto* pin = pinObject.addComponent<PinAnimatorBone>();
  engine::SceneObject& canvas = makeObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  engine::SceneObject& handle = makeObject("Handle", &canvas);
  handle.addComponent<engine::Image>();
  auto* draggable = handle.addComponent<DraggableImage>();
  engine::SceneObject& pointObject = makeObject("Bone Pin Point");
  pointObject.setActive(false);
  auto* point = pointObject.addComponent<AnimatorBonePinRotationGuidePoint>();
  point->controlPoint = &handle.transform();
  point->pin = pin;
  point->xRotationRange.y.maxValue = 40.0f;
  pointObject.setActive(true);
  stepFrames(1);
  // The test sets only controlPoint; the point finds the draggable image and the rect transform on
  // that object by itself.
  ASSERT_EQ(point->draggableImage.get(), draggable);
  ASSERT_TRUE(point->controlPointRt);

  draggable->limitToRadius = 0.0f;
  point->controlPointRt->setAnchoredPosition({50, 0});
  // Two frames with a radius of 0 must leave the rotation alone and log the problem only once.
  stepFrames(2);
  EXPECT_ROT_NEAR(pin->transform().localRotation(), engine::math::fromEuler(0, 30, 0));
  EXPECT_EQ(log.count("limitToRadius"), 1);

  draggable->limitToRadius = 100.0f;
  stepFrames(1);
  // The handle is at 50 of 100, so half of the maximum 40 is added to the pin's own 30 degrees: 30
  // + 20 = 50.
  EXPECT_ROT_NEAR(pin->transform().localRotation(), engine::math::fromEuler(0, 50, 0))
      << "half the radius to the right turns by half the maximum";
}

}  // namespace
}  // namespace vandoly
