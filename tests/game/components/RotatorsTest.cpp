// The rotators: which rotation each ends on, in which space and phase, and
// what stops them.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyClipPlayer.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/components/MaintainConstantRigibodyVelocity.h"
#include "game/components/MaintainRotation.h"
#include "game/components/MaintainRotationToFaceTarget.h"
#include "game/components/RotateConstantly.h"
#include "game/components/RotateTo.h"
#include "game/components/RotateToFaceTarget.h"
#include "game/components/RotatingItem.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Quat;
using engine::Vec3;
using engine::math::fromEuler;
using UpdateType = CameraMultiTarget::UpdateType;

using RotatorsTest = engine::testing::WorldTest;

// Every rotator is pointed at a transform, run for some frames, and judged by the rotation it
// leaves there. Components whose activation matters come from dormant, which keeps them asleep
// until their fields are set and activate wakes them; the others are added to live objects and
// filled before the first frame is stepped. A frame is 1/60 s, so 60 frames stand for one second
// in the expected angles. The last test holds a velocity instead of a rotation and depends on the
// physics step.
TEST_F(RotatorsTest, RotateToEndsOnTheReferencesWorldRotationInEitherSpace) {
  for (const float duration : {0.0f, 0.4f}) {
    for (const bool localSpace : {false, true}) {
      SCOPED_TRACE(std::string(localSpace ? "local" : "world") + (duration == 0.0f ? ", at once" : ", tweened"));
      auto& turnedParent = makeObject("Turned");
      // The turned parent makes local and world rotation differ. Under an unturned parent both
      // spaces would give the same answer and the flag would go untested.
      turnedParent.transform().setRotation(fromEuler(0, 90, 0));
      engine::Transform& rotated = makeObject("Rotated", &turnedParent).transform();
      auto& rotator = dormant<RotateTo>("RotateTo");
      // The rotator's own transform serves as the reference. Its world rotation of 30 degrees
      // about x is copied into the object's local or world rotation, depending on the flag.
      rotator.transform().setRotation(fromEuler(30, 0, 0));
      rotator.rotatedObject = &rotated;
      rotator.duration = duration;
      rotator.localSpace = localSpace;
      activate(rotator);
      stepSeconds(duration + 0.05f);
      EXPECT_ROT_NEAR(localSpace ? rotated.localRotation() : rotated.rotation(), fromEuler(30, 0, 0));
      // Even a duration of zero leaves one tween in the list.
      EXPECT_EQ(rotator.tweens.size(), 1u);
    }
  }
}

TEST_F(RotatorsTest, SteadyRotatorsTurnAtTheirRate) {
  // The rate is left at its default, which the expected values put at 50 degrees a second. A zero
  // normal has no direction of its own, so the item must fall back to its up axis.
  const struct {
    std::string name;
    Vec3 normal;
    Vec3 expectedEuler;  // after one second
  } items[] = {{"a zero normal spins about its own up", Vec3(0), {0, 50, 0}},
               {"about its own x", {1, 0, 0}, {50, 0, 0}}};
  for (const auto& c : items) {
    SCOPED_TRACE(c.name);
    auto& item = makeObject("Coin");
    item.addComponent<RotatingItem>()->rotationNormal = c.normal;
    stepFrames(60);
    EXPECT_ROT_NEAR(item.transform().rotation(), fromEuler(c.expectedEuler));
  }

  engine::Transform& fan = makeObject("Fan").transform();
  auto* spinner = makeObject("Spinner").addComponent<RotateConstantly>();
  spinner->target = &fan;
  // Degrees per second about each axis: after 60 frames the fan, a different object from the
  // spinner, has turned by 90.
  spinner->angleDelta = {0, 90, 0};
  stepFrames(60);
  EXPECT_ROT_NEAR(fan.rotation(), fromEuler(0, 90, 0));
  // A multiplier of zero freezes the fan where it is and does not turn it back.
  spinner->setMultiplier(0);
  stepFrames(30);
  EXPECT_ROT_NEAR(fan.rotation(), fromEuler(0, 90, 0)) << "stopped";
}

TEST_F(RotatorsTest, RotateToFaceTargetWithTheYFlagTurnsOnlyAboutTheVertical) {
  engine::Transform& target = makeObject("Target").transform();
  // The height of 5 would tilt the head upwards if it counted. With y ignored, x = 3 and z = 3
  // leave a pure turn of 45 degrees about the vertical.
  target.setPosition({3, 5, 3});
  engine::Transform& head = makeObject("Head").transform();
  auto& facer = dormant<RotateToFaceTarget>("Facer");
  facer.targetToFace = &target;
  facer.rotatedObject = &head;
  facer.ignoreAxis.y = true;
  activate(facer);
  stepSeconds(0.55f);  // the activation's tween
  EXPECT_ROT_NEAR(head.rotation(), fromEuler(0, 45, 0));
  facer.rotateConstantlyInUpdate = true;
  facer.offset = {0, 90, 0};
  target.setPosition({-3, -5, 3});
  stepFrames(1);
  EXPECT_ROT_NEAR(head.rotation(), fromEuler(0, -45 + 90, 0)) << "every frame, the offset turning after the facing";
}

TEST_F(RotatorsTest, MaintainRotationWinsOverTheAnimation) {
  engine::AnimationClip spin;
  spin.name = "Spin";
  spin.length = 1.0f;
  spin.loop = true;
  // The keys run from 0 to 120 degrees over the clip's one second, so 30 frames reach 0.5 s and 60
  // degrees.
  spin.curves.push_back({"", {}, {{0.0f, fromEuler(0, 0, 0)}, {1.0f, fromEuler(0, 120, 0)}}, {}});
  spin.prepare();
  auto& figure = makeObject("Figure");
  // Off while the clip is assigned, so that the player has it when it activates.
  figure.setActive(false);
  figure.addComponent<engine::LegacyClipPlayer>()->clip = &spin;
  figure.setActive(true);
  stepFrames(30);
  EXPECT_ROT_NEAR(figure.transform().rotation(), fromEuler(0, 60, 0)) << "the clip turns it";

  auto& keeper = dormant<MaintainRotation>("Keeper");
  keeper.optionalTransform = &figure.transform();
  keeper.rotation = {0, 0, 20};
  activate(keeper);
  // The clip keeps playing and would move the figure further in each of these frames, so the
  // keeper has to win again every time, not just once.
  for (int frame = 0; frame < 3; ++frame) {
    stepFrames(1);
    EXPECT_ROT_NEAR(figure.transform().rotation(), fromEuler(0, 0, 20));
  }
  // The held rotation is taken at activation. Writing the field on a running keeper therefore
  // changes nothing until the object is switched off and on below.
  keeper.rotation = {0, 0, 40};
  stepFrames(1);
  EXPECT_ROT_NEAR(figure.transform().rotation(), fromEuler(0, 0, 20)) << "fixed until the next activation";
  keeper.object().setActive(false);
  keeper.object().setActive(true);
  stepFrames(1);
  EXPECT_ROT_NEAR(figure.transform().rotation(), fromEuler(0, 0, 40));
}

TEST_F(RotatorsTest, MaintainRotationToFaceTargetTurnsOnlyInItsPhases) {
  // Two of the phases turn the object and two leave it alone. The last two rows pin that down, so
  // a change that made them turn would fail here.
  const struct {
    UpdateType updateType;
    bool turns;
  } cases[] = {{UpdateType::EveryFrame, true},
               {UpdateType::EndOfFrame, true},
               {UpdateType::PhysicsStep, false},
               {UpdateType::AfterAnimation, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.updateType));
    engine::Transform& target = makeObject("Target").transform();
    // Straight along +x from the turret at the origin, which is a turn of 90 degrees about y. The
    // second target lies along -z, a turn of 180.
    target.setPosition({5, 0, 0});
    engine::Transform& turret = makeObject("Turret").transform();
    auto& keeper = dormant<MaintainRotationToFaceTarget>("Keeper");
    keeper.rotatedObject = &turret;
    keeper.target = &target;
    keeper.updateType = c.updateType;
    activate(keeper);
    // Spans about five physics steps, so the PhysicsStep row does not stay unturned merely for
    // want of a step.
    stepSeconds(0.1f);
    const Quat unturned = engine::identityRotation();
    EXPECT_ROT_NEAR(turret.rotation(), c.turns ? fromEuler(0, 90, 0) : unturned);
    engine::Transform& other = makeObject("Other").transform();
    other.setPosition({0, 0, -5});
    // The target is swapped while the keeper runs, and one frame must be enough to follow it.
    keeper.setTarget(&other);
    stepFrames(1);
    EXPECT_ROT_NEAR(turret.rotation(), c.turns ? fromEuler(0, 180, 0) : unturned);
  }
}

TEST_F(RotatorsTest, MaintainConstantRigibodyVelocityHoldsTheBodysVelocityAgainstDrag) {
  auto& ball = makeObject("Ball");
  auto* body = ball.addComponent<engine::Rigidbody>();
  body->setUseGravity(false);
  body->setDrag(5.0f);
  auto* keeper = makeObject("Keeper").addComponent<MaintainConstantRigibodyVelocity>();
  keeper->rb = body;
  keeper->velocity = {1, 0, 0};
  stepSeconds(1.0f);
  // The velocity is set back to 1 before each step and then damped once. With a drag of 5 and a
  // step of 0.02 s the factor is 1 / (1 + 5 * 0.02) = 1 / 1.1, so the ball covers about 0.91 units
  // in a second.
  EXPECT_NEAR(ball.transform().position().x, 1.0f / 1.1f, 0.05f) << "the drag of each step only";
  keeper->setEnabled(false);
  stepSeconds(1.0f);
  // Undisturbed, the drag compounds over 50 steps: 1 / 1.1 to the power of 50 is about 0.0085.
  EXPECT_LT(body->velocity().x, 0.01f) << "without it the drag stops the ball";
}

}  // namespace
}  // namespace vandoly
