/*
 * Checks the shape a collider has in the world and the body it belongs to: bounds under scale and
 * rotation, triangle meshes against convex hulls, centre of mass, and changes of parent, enabled
 * state and trigger state. Some tests let a ball fall and read its resting height, which gives
 * away the true surface. Others raycast without a single step in between, so a change to a
 * component or Transform has to reach queries by itself.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::testing {
namespace {

using ColliderTest = PhysicsTest;

// Two triangles making a 10 × 10 square on the xz plane, facing up.
void makeQuad(MeshCollider& mesh) {
  // The order of the indices decides which side faces up. For 0 2 1 the edges (10, 0, 10) and (10,
  // 0, 0) have the cross product (0, 100, 0), which points up; swapping two indices would turn the
  // triangle face down.
  mesh.setMesh({{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}}, {0, 2, 1, 0, 3, 2});
}

TEST_F(ColliderTest, WorldBoundsFollowCentreSizeScaleAndRotation) {
  SceneObject& o = makeObject("o");
  o.transform().setPosition(Vec3(1.0f, 2.0f, 3.0f));
  o.transform().setLocalScale(Vec3(2.0f, 1.0f, 1.0f));
  auto* box = o.addComponent<BoxCollider>();
  box->setCenter(Vec3(1.0f, 0.0f, 0.0f));
  box->setSize(Vec3(1.0f, 2.0f, 3.0f));
  // The centre offset is scaled before the position is added: 1 + 1 * 2 = 3 along x. The size
  // along x doubles in the same way.
  EXPECT_VEC3_NEAR(box->bounds().center, Vec3(3.0f, 2.0f, 3.0f));
  EXPECT_VEC3_NEAR(box->bounds().size(), Vec3(2.0f, 2.0f, 3.0f));
  o.transform().setRotation(math::angleAxis(90.0f, kUp));
  // A quarter turn about y swaps the x and z extents of the axis-aligned bounds.
  EXPECT_VEC3_NEAR(box->bounds().size(), Vec3(3.0f, 2.0f, 2.0f));

  SceneObject& s = makeObject("s");
  s.transform().setLocalScale(Vec3(1.0f, 3.0f, 1.0f));
  auto* sphere = s.addComponent<SphereCollider>();
  EXPECT_VEC3_NEAR(sphere->bounds().size(), Vec3(3.0f));  // the radius takes the largest scale

  SceneObject& c = makeObject("c");
  auto* capsule = c.addComponent<CapsuleCollider>();
  capsule->setDirection(0);
  capsule->setRadius(0.25f);
  capsule->setHeight(3.0f);
  // Direction 0 lays the capsule along x. The height of 3 includes the round ends, and the other
  // two extents are twice the radius.
  EXPECT_VEC3_NEAR(capsule->bounds().size(), Vec3(3.0f, 0.5f, 0.5f));

  SceneObject& m = makeObject("m");
  m.transform().setPosition(Vec3(0.0f, 1.0f, 0.0f));
  auto* mesh = m.addComponent<MeshCollider>();
  makeQuad(*mesh);
  EXPECT_VEC3_NEAR(mesh->bounds().min(), Vec3(-5.0f, 1.0f, -5.0f));
  EXPECT_VEC3_NEAR(mesh->bounds().max(), Vec3(5.0f, 1.0f, 5.0f));
}

TEST_F(ColliderTest, AScaledColliderCollidesAtItsScaledSize) {
  SceneObject& table = makeObject("table");
  table.addComponent<BoxCollider>();
  // Scaled after the collider was added. The top then reaches x = 1.5, under the ball at 1.2, and
  // its surface stays at y = 0.5, so the ball rests at y = 1.
  table.transform().setLocalScale(Vec3(3.0f, 1.0f, 3.0f));
  SceneObject& ball = makeBall(Vec3(1.2f, 2.0f, 0.0f));
  steps(60);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
  // Shrinking the table drops the ball.
  table.transform().setLocalScale(Vec3(1.0f));
  // The table now ends at x = 0.5, while the ball's nearest side is at 1.2 - 0.5 = 0.7, so it
  // falls clear without touching the edge.
  steps(30);
  EXPECT_LT(ball.transform().position().y, 0.0f);
}

TEST_F(ColliderTest, ABallLandsOnAStaticTriangleMesh) {
  SceneObject& ground = makeObject("ground");
  makeQuad(*ground.addComponent<MeshCollider>());
  // With x equal to z the ball comes down on the diagonal shared by the two triangles, so the
  // contact normal has to be straight up on an inner edge too.
  SceneObject& ball = makeBall(Vec3(2.0f, 2.0f, 2.0f));
  auto* log = ball.addComponent<ContactRecorder>();
  steps(80);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  ASSERT_NE(log->first("CollisionEnter"), nullptr);
  EXPECT_VEC3_NEAR(log->first("CollisionEnter")->normal, kUp);
}

TEST_F(ColliderTest, AMeshColliderTakesTheMeshOfItsObject) {
  auto mesh = std::make_unique<Mesh>("quad");
  mesh->setVertices({{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}});
  mesh->setTriangles({0, 2, 1, 0, 3, 2});
  SceneObject& ground = makeObject("ground");
  ground.addComponent<MeshFilter>()->setMesh(std::move(mesh));
  // The filter already holds its mesh when the collider is added, and setMesh is never called on
  // the collider; the six indices can only come from the filter.
  auto* collider = ground.addComponent<MeshCollider>();
  EXPECT_EQ(collider->indices().size(), 6u);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3(1.0f, 3.0f, 1.0f), -kUp, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
}

TEST_F(ColliderTest, AMeshOnABodyCollidesAsItsConvexHull) {
  makeFloor();
  SceneObject& rock = makeObject("rock");
  rock.transform().setPosition(Vec3(0.0f, 3.0f, 0.0f));
  // An open tetrahedron: a body cannot be hollow, so it is its hull.
  rock.addComponent<MeshCollider>()->setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {0, 1, 2, 0, 3, 1});
  rock.addComponent<Rigidbody>();
  steps(150);
  EXPECT_NEAR(rock.getComponent<MeshCollider>()->bounds().min().y, 0.0f, 0.02f);
}

TEST_F(ColliderTest, ABodysCentreOfMassLiesAmongItsCollidersByVolume) {
  Physics::setGravity(Vec3(0.0f));
  SceneObject& dumbbell = makeObject("dumbbell");
  dumbbell.transform().setPosition(Vec3(0.0f, 5.0f, 0.0f));
  auto* big = dumbbell.addComponent<BoxCollider>();
  big->setSize(Vec3(2.0f));      // 8 m³ at x = 0
  SceneObject& end = makeObject("end", &dumbbell);
  end.transform().setLocalPosition(Vec3(9.0f, 0.0f, 0.0f));
  end.addComponent<BoxCollider>();  // 1 m³ at x = 9
  auto* body = dumbbell.addComponent<Rigidbody>();
  // The volumes weigh the centres: (8 * 0 + 1 * 9) / 9 = 1 along x. The body is added last and
  // still counts the collider on the child that was there before it.
  EXPECT_VEC3_NEAR(body->worldCenterOfMass(), Vec3(1.0f, 5.0f, 0.0f));
  EXPECT_VEC3_NEAR(body->centerOfMass(), Vec3(1.0f, 0.0f, 0.0f));
  // Spinning about that centre keeps it in place while the object's origin circles it.
  body->setAngularVelocity(Vec3(0.0f, 1.0f, 0.0f));
  steps(50);
  EXPECT_VEC3_NEAR(body->worldCenterOfMass(), Vec3(1.0f, 5.0f, 0.0f));
  // The object's origin lies 1 m from the centre of mass and has to keep that distance all the way
  // round.
  EXPECT_NEAR(math::distance(dumbbell.transform().position(), Vec3(1.0f, 5.0f, 0.0f)), 1.0f, 1e-3f);
}

TEST_F(ColliderTest, CollidersJoinTheNearestBodyAboveAndLeaveItWithTheBody) {
  SceneObject& cart = makeObject("cart");
  cart.transform().setPosition(Vec3(0.0f, 3.0f, 0.0f));
  SceneObject& wheel = makeObject("wheel", &cart);
  auto* wheelCollider = wheel.addComponent<SphereCollider>();
  EXPECT_EQ(wheelCollider->attachedRigidbody(), nullptr);
  auto* body = cart.addComponent<Rigidbody>();
  // Kinematic, so gravity would not pull it away. No step is run in this test either: attachment
  // and raycasts must follow the hierarchy directly.
  body->setIsKinematic(true);
  EXPECT_EQ(wheelCollider->attachedRigidbody(), body);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3(0.0f, 10.0f, 0.0f), -kUp, hit));
  EXPECT_EQ(hit.rigidbody.get(), body);

  // Moved under another body's object, it goes with that body.
  SceneObject& other = makeObject("other");
  auto* otherBody = other.addComponent<Rigidbody>();
  otherBody->setIsKinematic(true);
  // The collider component stays the same; its body changes because another one is now the nearest
  // above it.
  wheel.transform().setParent(&other.transform());
  ASSERT_TRUE(Physics::raycast(Vec3(0.0f, 10.0f, 0.0f), -kUp, hit));
  EXPECT_EQ(hit.rigidbody.get(), otherBody);

  // Without a body it stands static where it is.
  destroyImmediate(otherBody);
  EXPECT_EQ(wheelCollider->attachedRigidbody(), nullptr);
  ASSERT_TRUE(Physics::raycast(Vec3(0.0f, 10.0f, 0.0f), -kUp, hit));
  EXPECT_EQ(hit.collider.get(), wheelCollider);
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
}

TEST_F(ColliderTest, DisabledAndInactiveCollidersAreNotThere) {
  SceneObject& w = makeObject("w");
  auto* box = w.addComponent<BoxCollider>();
  EXPECT_TRUE(Physics::raycast(Vec3(0.0f, 0.0f, -5.0f), kForward));
  box->setEnabled(false);
  EXPECT_FALSE(Physics::raycast(Vec3(0.0f, 0.0f, -5.0f), kForward));
  // Enabled again before the object is switched off, so the next miss is due to the inactive
  // object alone.
  box->setEnabled(true);
  w.setActive(false);
  EXPECT_FALSE(Physics::raycast(Vec3(0.0f, 0.0f, -5.0f), kForward));
  w.setActive(true);
  EXPECT_TRUE(Physics::raycast(Vec3(0.0f, 0.0f, -5.0f), kForward));
}

TEST_F(ColliderTest, ABodyWhoseColliderTurnsTriggerFallsThroughTheFloor) {
  SceneObject& floor = makeFloor();
  auto* floorLog = floor.addComponent<ContactRecorder>();
  SceneObject& ball = makeBall(Vec3(0.0f, 0.5f, 0.0f));
  steps(5);
  // The same pair changes its kind: the collision ends with an exit, then the overlap begins and
  // ends as a trigger while the ball sinks through the floor.
  ball.getComponent<SphereCollider>()->setIsTrigger(true);
  steps(40);
  EXPECT_LT(ball.transform().position().y, -1.0f);
  EXPECT_EQ(floorLog->count("CollisionExit"), 1);
  EXPECT_EQ(floorLog->count("TriggerEnter"), 1);
  EXPECT_EQ(floorLog->count("TriggerExit"), 1);
}

TEST_F(ColliderTest, AMovingStaticColliderWakesASleepingBody) {
  SceneObject& floor = makeFloor();
  SceneObject& crate = makeBox(Vec3(0.0f, 0.5f, 0.0f));
  steps(200);
  // Has to hold before the floor moves, otherwise the fall below would not show that anything was
  // woken.
  ASSERT_TRUE(crate.getComponent<Rigidbody>()->isSleeping());
  // The floor is moved through its Transform and has no body of its own. In 20 steps the crate
  // falls about 0.82 m, from 0.5 to roughly -0.32.
  floor.transform().setPosition(Vec3(0.0f, -10.0f, 0.0f));
  steps(20);
  EXPECT_LT(crate.transform().position().y, 0.0f);
}

}  // namespace
}  // namespace engine::testing
