/*
 * Gives colliders, bodies and joints input they cannot use, such as zero sizes, broken mesh
 * indices, NaN, a joint to its own body or a component destroyed in its own callback, and checks
 * that the simulation carries on. The tests build a small scene through the PhysicsTest fixture,
 * advance it with steps(), then read positions, raycasts, a ContactRecorder or the captured log. A
 * refused value leaves the earlier one in place, so some checks compare against what was there
 * before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::testing {
namespace {

using BadInputTest = PhysicsTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(BadInputTest, ABodyAndColliderOnAnObjectDestroyedTheSameFrame) {
  SceneObject& floor = makeFloor();
  auto* floorLog = floor.addComponent<ContactRecorder>();
  SceneObject& doomed = makeBall(Vec3(0.0f, 0.6f, 0.0f), "doomed");
  doomed.addComponent<HingeJoint>();
  destroy(&doomed);
  SceneObject& gone = makeObject("gone");
  gone.addComponent<BoxCollider>();
  destroyImmediate(&gone);
  steps(5);
  EXPECT_TRUE(floorLog->events.empty());
  // The floor is the one root left: neither the object destroyed with destroy() nor the one
  // destroyed at once may linger in the scene.
  EXPECT_EQ(scene.rootObjects().size(), 1u);
}

TEST_F(BadInputTest, ZeroSizeCollidersCollideWithNothing) {
  makeFloor();
  SceneObject& box = makeBox(Vec3(0.0f, 2.0f, 0.0f), "box");
  box.getComponent<BoxCollider>()->setSize(Vec3(0.0f));
  SceneObject& ball = makeBall(Vec3(3.0f, 2.0f, 0.0f), "ball");
  ball.getComponent<SphereCollider>()->setRadius(0.0f);
  SceneObject& pill = makeObject("pill");
  pill.transform().setPosition(Vec3(0.0f, 5.0f, 3.0f));
  pill.addComponent<CapsuleCollider>()->setRadius(0.0f);
  SceneObject& shell = makeObject("shell");
  shell.addComponent<MeshCollider>()->setMesh({}, {});
  // Sixty steps of 0.02 s drop a free body 9.81 * 0.0004 * (60 * 61 / 2) = 7.18 m, so from y = 2
  // it ends near -5.18, just past the limit checked below.
  steps(60);
  // Bodies without a shape still fall, through everything.
  EXPECT_LT(box.transform().position().y, -5.0f);
  EXPECT_LT(ball.transform().position().y, -5.0f);
  EXPECT_FALSE(Physics::raycast(Vec3(0.0f, 2.0f, -10.0f), kForward, 20.0f));
  // The pill has no body and still stands at z = 3, which is 13 m along this 20 m ray, so the miss
  // comes from its zero radius.
  EXPECT_FALSE(Physics::raycast(Vec3(0.0f, 5.0f, -10.0f), kForward, 20.0f));
}

TEST_F(BadInputTest, AFlatBoxIsAThinFloor) {
  SceneObject& plate = makeObject("plate");
  // One zero extent still leaves a surface, unlike a box that is zero on all three axes. The ball
  // has radius 0.5 and so rests at y = 0.5 over the plane y = 0.
  plate.addComponent<BoxCollider>()->setSize(Vec3(10.0f, 0.0f, 10.0f));
  SceneObject& ball = makeBall(Vec3(0.0f, 2.0f, 0.0f));
  steps(80);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST_F(BadInputTest, MeshTrianglesWithBadIndicesOrNoAreaAreSkipped) {
  SceneObject& ground = makeObject("ground");
  // Read in threes, the indices give two good triangles (0 2 1 and 0 3 2), one with index 99 out
  // of range, one without area (0 0 1), one using the NaN vertex 4, and a lone 7 that completes no
  // triangle. The good pair must survive its neighbours.
  ground.addComponent<MeshCollider>()->setMesh(
      {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}, {kNaN, 0.0f, 0.0f}},
      {0, 2, 1, 0, 3, 2, 0, 1, 99, 0, 0, 1, 4, 1, 2, 7});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3(1.0f, 3.0f, 1.0f), -kUp, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
}

TEST_F(BadInputTest, NumbersThatAreNotFiniteAreRefusedWithAWarning) {
  SceneObject& box = makeBox(Vec3(0.0f, 2.0f, 0.0f));
  auto* body = box.getComponent<Rigidbody>();
  body->addForce(Vec3(kNaN, 0.0f, 0.0f), ForceMode::Impulse);
  body->setVelocity(Vec3(0.0f, std::numeric_limits<float>::infinity(), 0.0f));
  body->movePosition(Vec3(kNaN));
  body->setMass(kNaN);
  EXPECT_TRUE(log.contains("Rigidbody.addForce on box: ignored a value that is not a finite number"));
  EXPECT_TRUE(log.contains("Rigidbody.setVelocity on box"));
  // The refused NaN leaves the mass at 1.
  EXPECT_FLOAT_EQ(body->mass(), 1.0f);
  steps(5);
  EXPECT_TRUE(std::isfinite(box.transform().position().y));

  // A Transform set to something that is not a number leaves the body where it was.
  const Vec3 before = box.transform().position();
  box.transform().setPosition(Vec3(kNaN));
  steps(1);
  EXPECT_TRUE(log.contains("box has a position, rotation or scale that is not a finite number"));
  // The finite position has to be written back before the next step, since the Transform was
  // itself given the NaN.
  box.transform().setPosition(before);
  steps(1);
  EXPECT_TRUE(std::isfinite(body->position().y));
  // A hit from above shows that the collider can still be found by queries after the bad position.
  EXPECT_TRUE(Physics::raycast(Vec3(0.0f, 10.0f, 0.0f), -kUp));
}

TEST_F(BadInputTest, AJointToItsOwnBodyOrAnInactiveOneHoldsNothing) {
  SceneObject& a = makeBox(Vec3(0.0f, 3.0f, 0.0f), "a");
  auto* self = a.addComponent<ConfigurableJoint>();
  self->connectedBody = a.getComponent<Rigidbody>();
  SceneObject& b = makeBox(Vec3(2.0f, 3.0f, 0.0f), "b");
  SceneObject& anchor = makeBox(Vec3(2.0f, 4.0f, 0.0f), "anchor");
  anchor.getComponent<Rigidbody>()->setIsKinematic(true);
  auto* hang = b.addComponent<ConfigurableJoint>();
  hang->connectedBody = anchor.getComponent<Rigidbody>();
  hang->xMotion = hang->yMotion = hang->zMotion = ConfigurableJointMotion::Locked;
  steps(2);
  EXPECT_FALSE(self->isConnected());
  EXPECT_TRUE(hang->isConnected());
  // Losing the connected body's object releases the joint, so b, held at y = 3 until now, falls
  // freely for 20 steps, about 0.82 m.
  anchor.setActive(false);
  steps(20);
  EXPECT_FALSE(hang->isConnected());
  EXPECT_LT(b.transform().position().y, 3.0f);
  // Back again, it connects where the bodies now are.
  anchor.setActive(true);
  steps(1);
  EXPECT_TRUE(hang->isConnected());
}

TEST_F(BadInputTest, RemovingAComponentInsideItsOwnContactCallbackIsSafe) {
  class DropCollider : public Behaviour {
   public:
    void onCollisionStay(const Collision& c) override {
      // Both the collider and the body are tested before use, because an earlier call may have
      // destroyed them already.
      if (c.thisCollider) destroyImmediate(c.thisCollider.get());
      if (Rigidbody* body = getComponent<Rigidbody>()) destroyImmediate(body);
    }
  };
  makeFloor();
  SceneObject& ball = makeBall(Vec3(0.0f, 0.5f, 0.0f));
  ball.addComponent<DropCollider>();
  steps(10);
  EXPECT_EQ(ball.getComponent<SphereCollider>(), nullptr);
  EXPECT_EQ(ball.getComponent<Rigidbody>(), nullptr);
}

}  // namespace
}  // namespace engine::testing
