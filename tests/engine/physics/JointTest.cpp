/*
 * Steps hinge, fixed and configurable joints through short simulations and checks the angles,
 * speeds and positions they settle at. Each test sets its joint up before the first step, then
 * runs 0.02 s steps, so 50 steps are one second. A joint given no connected body holds to the
 * world. The chain tests share a fixture that hangs four links from a kinematic handle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::testing {
namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, AHingeMotorTurnsAtItsTargetSpeedAboutItsAxis) {
  Physics::setGravity(Vec3(0.0f));
  SceneObject& wheel = makeBox(Vec3(0.0f, 1.0f, 0.0f), "wheel");
  wheel.getComponent<Rigidbody>()->setAngularDrag(0.0f);
  auto* hinge = wheel.addComponent<HingeJoint>();
  hinge->axis = kUp;
  hinge->useMotor = true;
  hinge->motor = JointMotor{90.0f, 50.0f};
  steps(50);
  EXPECT_NEAR(hinge->velocity(), 90.0f, 1.0f);
  // The hinge reports degrees per second and the body radians per second, so 90 is compared as
  // about 1.571.
  EXPECT_NEAR(wheel.getComponent<Rigidbody>()->angularVelocity().y, 90.0f * math::kDegToRad, 0.02f);
  EXPECT_VEC3_NEAR(wheel.transform().position(), Vec3(0.0f, 1.0f, 0.0f));
  // The angle counts about +axis: the body stands turned by it.
  const float before = hinge->angle();
  // 25 steps are 0.5 s, so 90 degrees per second adds 45. The angle goes from about 90 to about
  // 135, short of a half turn, where a wrapped angle could spoil the subtraction.
  steps(25);
  EXPECT_NEAR(hinge->angle() - before, 45.0f, 1.0f);
  EXPECT_ROT_NEAR(wheel.transform().rotation(), math::angleAxis(hinge->angle(), kUp));
  // Turning the motor round turns the wheel round.
  hinge->motor.targetVelocity = -30.0f;
  steps(25);
  EXPECT_NEAR(hinge->velocity(), -30.0f, 1.0f);
}

TEST_F(JointTest, HingeLimitsHoldAPendulumInItsRange) {
  SceneObject& bob = makeBox(Vec3(1.0f, 0.0f, 0.0f), "bob");
  auto* hinge = bob.addComponent<HingeJoint>();
  // The box stands at x = 1, so the pivot lies at the world origin, which the last check relies
  // on. Gravity swings the bob towards negative angles, so the -30 limit stops it and 60 is not
  // reached.
  hinge->anchor = Vec3(-1.0f, 0.0f, 0.0f);
  hinge->axis = kForward;
  hinge->useLimits = true;
  hinge->limits = JointLimits{-30.0f, 60.0f};
  float lowest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    steps(1);
    // Watched after every step, since a swing past the limit that sprang back would not show in
    // the final angle.
    lowest = std::min(lowest, hinge->angle());
  }
  EXPECT_NEAR(lowest, -30.0f, 2.0f);
  EXPECT_NEAR(hinge->angle(), -30.0f, 2.0f);
  // The anchor stays where it was.
  EXPECT_LT(math::magnitude(bob.transform().transformPoint(hinge->anchor)), 0.01f);
}

TEST_F(JointTest, AHingeSpringPullsTowardsItsTargetAngle) {
  Physics::setGravity(Vec3(0.0f));
  SceneObject& door = makeBox(Vec3(0.0f), "door");
  auto* hinge = door.addComponent<HingeJoint>();
  hinge->axis = kUp;
  hinge->useSpring = true;
  hinge->spring = JointSpring{20.0f, 2.0f, 45.0f};
  steps(300);
  EXPECT_NEAR(hinge->angle(), 45.0f, 1.0f);
}

TEST_F(JointTest, AFixedJointHoldsABodyAgainstGravity) {
  SceneObject& sign = makeBox(Vec3(0.0f, 3.0f, 0.0f), "sign");
  sign.addComponent<FixedJoint>();
  steps(100);
  EXPECT_VEC3_NEAR(sign.transform().position(), Vec3(0.0f, 3.0f, 0.0f));
}

class ChainTest : public PhysicsTest {
 protected:
  // A kinematic handle with four links hanging below it, each joined to the
  // one above at the point they share, linear axes locked.
  ChainTest() {
    SceneObject& top = makeObject("handle");
    top.transform().setPosition(Vec3(0.0f, 5.0f, 0.0f));
    top.addComponent<SphereCollider>()->setRadius(0.1f);
    handle = top.addComponent<Rigidbody>();
    handle->setIsKinematic(true);
    Rigidbody* above = handle;
    for (int i = 0; i < 4; ++i) {
      SceneObject& link = makeObject("link" + std::to_string(i));
      // Centres come out at 4.5, 3.5, 2.5 and 1.5. Each link reaches 0.5 up and down, so link 1's
      // top at 4.0 meets link 0's bottom, and link 0's top at 5.0 meets the handle's centre.
      link.transform().setPosition(Vec3(0.0f, 4.5f - static_cast<float>(i), 0.0f));
      link.addComponent<CapsuleCollider>()->setHeight(1.0f);
      link.getComponent<CapsuleCollider>()->setRadius(0.2f);
      auto* body = link.addComponent<Rigidbody>();
      body->setDrag(1.0f);  // so the chain settles
      auto* joint = link.addComponent<ConfigurableJoint>();
      joint->connectedBody = above;
      joint->anchor = Vec3(0.0f, 0.5f, 0.0f);
      joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
      // The lists grow together: joints[i] sits on links[i] and, from i = 1, is connected to
      // links[i - 1].
      links.push_back(body);
      joints.push_back(joint);
      above = body;
    }
  }

  // Largest distance between the two ends of any joint.
  float worstGap() const {
    float worst = 0.0f;
    for (const ConfigurableJoint* j : joints) {
      const Vec3 a = j->transform().transformPoint(j->anchor);
      const Vec3 b = j->connectedBody->transform().transformPoint(j->connectedAnchor);
      worst = std::max(worst, math::distance(a, b));
    }
    return worst;
  }

  Rigidbody* handle = nullptr;
  std::vector<Rigidbody*> links;
  std::vector<ConfigurableJoint*> joints;
};

TEST_F(ChainTest, AConfigurableJointChainHangsTogether) {
  links.front()->addForce(Vec3(3.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
  steps(150);
  EXPECT_LT(worstGap(), 0.02f);
  for (const ConfigurableJoint* j : joints) EXPECT_TRUE(j->isConnected());
  EXPECT_NEAR(links.back()->position().y, 1.5f, 0.05f);  // hanging straight down again
}

TEST_F(ChainTest, MovingTheKinematicHandleDragsTheChain) {
  steps(20);
  for (int i = 1; i <= 50; ++i) {
    // 0.06 m per 0.02 s step is 3 m/s, and the 50th target is x = 3.0, where the last link must
    // come to hang.
    handle->movePosition(Vec3(0.06f * static_cast<float>(i), 5.0f, 0.0f));
    steps(1);
  }
  EXPECT_GT(links.back()->position().x, 0.5f);  // already under way
  steps(300);
  EXPECT_LT(worstGap(), 0.03f);
  EXPECT_NEAR(links.back()->position().x, 3.0f, 0.1f);
}

TEST_F(ChainTest, AHandleMovedThroughItsTransformWakesASleepingChain) {
  steps(250);
  // If the chain were not asleep by now, the checks below would prove nothing about waking it.
  ASSERT_TRUE(links.back()->isSleeping());
  for (int i = 1; i <= 25; ++i) {
    handle->transform().setPosition(Vec3(0.04f * static_cast<float>(i), 5.0f, 0.0f));
    // A query in between reads the move first; the step must still wake the chain.
    Physics::raycast(Vec3(0.0f, 10.0f, 0.0f), -kUp);
    steps(1);
  }
  EXPECT_FALSE(links.back()->isSleeping());
  EXPECT_GT(links.front()->position().x, 0.5f);
}

TEST_F(ChainTest, DestroyingALinkEndsTheJointsHeldByIt) {
  steps(10);
  // Link 1 carries joints[1] and is the connected body of joints[2], so links 2 and 3 come loose.
  // links[1] and joints[1] belong to the destroyed object and must not be used from here on, which
  // also rules out worstGap().
  destroy(&links[1]->object());
  steps(30);
  EXPECT_FALSE(joints[2]->isConnected());
  EXPECT_TRUE(joints[0]->isConnected());
  // The links below fall away; the one above still hangs.
  EXPECT_LT(links[3]->position().y, 0.5f);
  EXPECT_NEAR(links[0]->position().y, 4.5f, 0.05f);
  // A new connected body joins it again.
  joints[2]->connectedBody = links[0];
  steps(1);
  EXPECT_TRUE(joints[2]->isConnected());
}

TEST_F(JointTest, AnAngularDriveTurnsTheBodyToItsTargetRotation) {
  Physics::setGravity(Vec3(0.0f));
  SceneObject& arm = makeBox(Vec3(0.0f), "arm");
  auto* joint = arm.addComponent<ConfigurableJoint>();
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  joint->angularXDrive = JointDrive{50.0f, 5.0f};
  joint->angularYZDrive = JointDrive{50.0f, 5.0f};
  // The arm starts unrotated, so a target relative to the start is also the world rotation
  // expected below.
  joint->targetRotation = math::angleAxis(40.0f, kUp);
  steps(300);
  EXPECT_ROT_NEAR(arm.transform().rotation(), math::angleAxis(40.0f, kUp));
}

TEST_F(JointTest, ALinearDrivePullsTheAnchorToItsTargetOffset) {
  Physics::setGravity(Vec3(0.0f));
  SceneObject& slider = makeBox(Vec3(0.0f), "slider");
  slider.transform().setRotation(math::angleAxis(90.0f, kUp));  // joint x runs along world -z
  auto* joint = slider.addComponent<ConfigurableJoint>();
  joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  joint->angularXMotion = joint->angularYMotion = joint->angularZMotion = ConfigurableJointMotion::Locked;
  joint->xDrive = JointDrive{40.0f, 8.0f};
  // The offset is in joint space: 1.5 along joint x ends at world z = -1.5. xMotion stays
  // unlocked, or the drive could not move the slider.
  joint->targetPosition = Vec3(1.5f, 0.0f, 0.0f);
  steps(300);
  EXPECT_VEC3_NEAR(slider.transform().position(), Vec3(0.0f, 0.0f, -1.5f));
}

TEST_F(JointTest, ALimitedLinearAxisStopsAtTheLimit) {
  SceneObject& weight = makeBox(Vec3(0.0f), "weight");
  auto* joint = weight.addComponent<ConfigurableJoint>();
  joint->xMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  joint->yMotion = ConfigurableJointMotion::Limited;
  // Measured from where the weight starts, y = 0, so gravity takes it down to -0.5 and no further.
  joint->linearLimit = 0.5f;
  steps(100);
  EXPECT_NEAR(weight.transform().position().y, -0.5f, 0.01f);
}

TEST_F(JointTest, AJointOnAnObjectWithoutABodyAddsOne) {
  SceneObject& o = makeObject("o");
  o.addComponent<BoxCollider>();
  auto* joint = o.addComponent<FixedJoint>();
  EXPECT_NE(joint->body(), nullptr);
  steps(1);
  EXPECT_TRUE(joint->isConnected());
}

TEST_F(JointTest, BodiesNestedInEachOthersObjectsEachKeepTheirSimulatedPose) {
  // A limb the way a ragdoll is built: each segment a child of the one above.
  SceneObject* parent = nullptr;
  std::vector<Rigidbody*> segments;
  for (int i = 0; i < 3; ++i) {
    SceneObject& segment = makeObject("segment" + std::to_string(i), parent);
    segment.transform().setLocalPosition(i == 0 ? Vec3(0.0f, 4.0f, 0.0f) : Vec3(0.0f, -1.0f, 0.0f));
    auto* capsule = segment.addComponent<CapsuleCollider>();
    capsule->setRadius(0.15f);
    capsule->setHeight(1.0f);
    // The capsule runs from its segment's origin down to the next one's; the origins start at y =
    // 4, 3 and 2.
    capsule->setCenter(Vec3(0.0f, -0.5f, 0.0f));
    auto* body = segment.addComponent<Rigidbody>();
    auto* joint = segment.addComponent<ConfigurableJoint>();
    // Read before this body is appended, so back() is still the segment above. The first segment
    // has none and hangs from the world.
    joint->connectedBody = segments.empty() ? nullptr : segments.back();
    joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
    segments.push_back(body);
    parent = &segment;
  }
  segments.back()->addForce(Vec3(4.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
  for (int i = 0; i < 60; ++i) {
    steps(1);
    for (Rigidbody* body : segments) {
      // Moving a parent's Transform carries its children along, so a child would leave its
      // simulated pose if that move were added on top. Checking after each step catches a slip
      // that later steps might hide.
      ASSERT_TRUE(vecNear(body->transform().position(), body->position(), 1e-3f)) << body->object().name();
      ASSERT_TRUE(sameRotation(body->transform().rotation(), body->rotation(), 0.05f)) << body->object().name();
    }
  }
  EXPECT_GT(segments.back()->position().x, 0.2f);  // swung out
  EXPECT_NEAR(segments.front()->position().y, 4.0f, 0.02f);
}

}  // namespace
}  // namespace engine::testing
