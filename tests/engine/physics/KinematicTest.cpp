/*
 * Checks that a kinematic body goes exactly where it is told, pushes dynamic bodies on its way and
 * takes no push itself. The target is given through the Rigidbody or the Transform, one move
 * before each step, and the body's velocity is then the distance moved divided by the 0.02 s step.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTest.h"

namespace engine::testing {
namespace {

using KinematicTest = PhysicsTest;

TEST_F(KinematicTest, AKinematicBodyMovedStepByStepPushesADynamicOne) {
  makeFloor();
  SceneObject& pusher = makeBox(Vec3(-2.0f, 0.5f, 0.0f), "pusher");
  auto* kinematic = pusher.getComponent<Rigidbody>();
  kinematic->setIsKinematic(true);
  SceneObject& crate = makeBox(Vec3(0.0f, 0.5f, 0.0f), "crate");
  steps(10);
  for (int i = 1; i <= 50; ++i) {
    // 0.05 m per step is 2.5 m/s. The faces start 1.0 apart, so they meet after about 20 steps,
    // and the pusher ends at x = 0.5.
    kinematic->movePosition(Vec3(-2.0f + 0.05f * static_cast<float>(i), 0.5f, 0.0f));
    steps(1);
    // The Transform follows the move after each step, at the speed it took.
    EXPECT_NEAR(pusher.transform().position().x, -2.0f + 0.05f * static_cast<float>(i), 1e-5f);
  }
  EXPECT_NEAR(kinematic->velocity().x, 2.5f, 1e-3f);
  EXPECT_GT(crate.transform().position().x, 0.45f);  // pushed ahead of the pusher
  // Two unit boxes that just touch have centres 1.0 apart, so this allows an overlap of at most
  // 0.05.
  EXPECT_GT(crate.transform().position().x - pusher.transform().position().x, 0.95f);
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-6f);  // no gravity, no push back
}

TEST_F(KinematicTest, AKinematicBodyMovedThroughItsTransformTravelsAndPushes) {
  makeFloor();
  SceneObject& pusher = makeBox(Vec3(-2.0f, 0.5f, 0.0f), "pusher");
  pusher.getComponent<Rigidbody>()->setIsKinematic(true);
  SceneObject& crate = makeBox(Vec3(0.0f, 0.5f, 0.0f), "crate");
  steps(10);
  for (int i = 1; i <= 50; ++i) {
    pusher.transform().setPosition(Vec3(-2.0f + 0.05f * static_cast<float>(i), 0.5f, 0.0f));
    steps(1);
  }
  EXPECT_NEAR(pusher.getComponent<Rigidbody>()->velocity().x, 2.5f, 1e-3f);
  EXPECT_GT(crate.transform().position().x, 0.45f);
}

TEST_F(KinematicTest, KinematicBodiesIgnoreForcesAndGravityUntilSwitchedBack) {
  SceneObject& box = makeBox(Vec3(0.0f, 5.0f, 0.0f));
  auto* body = box.getComponent<Rigidbody>();
  body->setIsKinematic(true);
  // Neither this push nor the velocity below may move the body while it is kinematic. An impulse
  // saved up until the switch back would work against the fall checked at the end.
  body->addForce(Vec3(0.0f, 100.0f, 0.0f), ForceMode::Impulse);
  body->setVelocity(Vec3(3.0f, 0.0f, 0.0f));
  steps(20);
  EXPECT_VEC3_NEAR(box.transform().position(), Vec3(0.0f, 5.0f, 0.0f));
  body->setIsKinematic(false);
  steps(20);
  EXPECT_LT(box.transform().position().y, 4.5f);
}

TEST_F(KinematicTest, MoveRotationTurnsAKinematicBodyOverTheStep) {
  SceneObject& box = makeBox(Vec3(0.0f));
  auto* body = box.getComponent<Rigidbody>();
  body->setIsKinematic(true);
  body->moveRotation(math::angleAxis(9.0f, kUp));
  steps(1);
  EXPECT_ROT_NEAR(box.transform().rotation(), math::angleAxis(9.0f, kUp));
  // 9 degrees in 0.02 s is 450 degrees per second, about 7.85 radians per second.
  EXPECT_NEAR(body->angularVelocity().y, 9.0f * math::kDegToRad / 0.02f, 1e-2f);
}

}  // namespace
}  // namespace engine::testing
