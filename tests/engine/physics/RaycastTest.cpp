/*
 * Casts rays at small scenes and checks what is hit, how far away, and what masks, trigger
 * settings and distance limits leave out. Most scenes put unit boxes on the +z axis and shoot from
 * the origin, so a box at z is met at z - 0.5. Queries run without a step first in most tests, so
 * they must pick up new and moved objects themselves.
 */
#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::testing {
namespace {

class RaycastTest : public PhysicsTest {
 protected:
  // A static unit box at `position` on `layer`.
  SceneObject& wall(const Vec3& position, int layer = 0, const std::string& name = "wall") {
    SceneObject& o = makeObject(name);
    o.transform().setPosition(position);
    o.setLayer(layer);
    o.addComponent<BoxCollider>();
    return o;
  }
  static Ray forward() { return Ray(Vec3(0.0f), kForward); }
};

TEST_F(RaycastTest, AHitGivesPointNormalDistanceAndCollider) {
  SceneObject& w = wall(Vec3(0.0f, 0.0f, 5.0f));
  RaycastHit hit;
  // The direction has length 2, yet the distance must come out as 4.5 and not 2.25: it is measured
  // in world units, whatever the vector's length.
  ASSERT_TRUE(Physics::raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 2.0f), hit));
  EXPECT_VEC3_NEAR(hit.point, Vec3(0.0f, 0.0f, 4.5f));
  EXPECT_VEC3_NEAR(hit.normal, Vec3(0.0f, 0.0f, -1.0f));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_EQ(hit.collider.get(), w.getComponent<BoxCollider>());
  EXPECT_EQ(hit.transform(), &w.transform());
  // The wall has a collider but no Rigidbody, so the hit names no body.
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
}

TEST_F(RaycastTest, MasksChooseWhichLayersARayMeets) {
  wall(Vec3(0.0f, 0.0f, 3.0f), 3, "near");
  wall(Vec3(0.0f, 0.0f, 6.0f), 5, "far");
  wall(Vec3(0.0f, 0.0f, 1.5f), 2, "ignored");
  struct Case {
    LayerMask mask;
    const char* expected;
  };
  // Along the ray come layer 2, then 3, then 5. The default mask passes over layer 2 and meets
  // "near"; leaving out 3 and 2 reaches "far"; an empty mask meets nothing.
  for (const Case& c : {Case{Physics::kDefaultRaycastLayers, "near"}, Case{LayerMask::allExcept(3).without(2), "far"},
                        Case{LayerMask::only(5), "far"}, Case{LayerMask::only(2), "ignored"},
                        Case{LayerMask::nothing(), ""}}) {
    RaycastHit hit;
    const bool any = Physics::raycast(forward(), hit, Physics::kInfinity, c.mask);
    EXPECT_EQ(any ? hit.collider->object().name() : std::string(), c.expected) << "mask " << c.mask.value;
  }
}

TEST_F(RaycastTest, MaximumDistanceAndUnlimitedRays) {
  wall(Vec3(0.0f, 0.0f, 1000.0f));
  // The near face is at 999.5, so a limit of 999 stops just short of it.
  EXPECT_FALSE(Physics::raycast(Vec3(0.0f), kForward, 999.0f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3(0.0f), kForward, hit));
  EXPECT_NEAR(hit.distance, 999.5f, 1e-2f);
  EXPECT_FALSE(Physics::raycast(Vec3(0.0f), -kForward));
  // A zero direction points nowhere and counts as a miss.
  EXPECT_FALSE(Physics::raycast(Vec3(0.0f), Vec3(0.0f)));
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueryOrTheSettingSaysNot) {
  wall(Vec3(0.0f, 0.0f, 2.0f), 0, "volume").getComponent<BoxCollider>()->setIsTrigger(true);
  wall(Vec3(0.0f, 0.0f, 4.0f), 0, "solid");
  auto nameHit = [](QueryTriggerInteraction q) {
    RaycastHit hit;
    return Physics::raycast(forward(), hit, Physics::kInfinity, Physics::kDefaultRaycastLayers, q)
               ? hit.collider->object().name()
               : std::string();
  };
  EXPECT_EQ(nameHit(QueryTriggerInteraction::UseGlobal), "volume");
  EXPECT_EQ(nameHit(QueryTriggerInteraction::Ignore), "solid");
  // The setting decides only for UseGlobal; Ignore and Collide override it. The fixture's
  // destructor puts it back.
  Physics::setQueriesHitTriggers(false);
  EXPECT_EQ(nameHit(QueryTriggerInteraction::UseGlobal), "solid");
  EXPECT_EQ(nameHit(QueryTriggerInteraction::Collide), "volume");
}

TEST_F(RaycastTest, RaycastAllGivesEachColliderOnceNearestFirst) {
  // The boxes are added out of order, so the sorted result cannot come from the order of creation.
  wall(Vec3(0.0f, 0.0f, 6.0f), 0, "c");
  wall(Vec3(0.0f, 0.0f, 2.0f), 0, "a");
  // A closed mesh: a ray crosses two of its faces but reports it once.
  SceneObject& shell = makeObject("b");
  shell.transform().setPosition(Vec3(0.0f, 0.0f, 4.0f));
  // A unit cube of 12 triangles. The ray passes through the middle of the front and back faces,
  // right on the diagonal that two triangles share, so one collider offers several crossings and
  // only the nearest, at 4 - 0.5 = 3.5, may be reported.
  shell.addComponent<MeshCollider>()->setMesh(
      {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
       {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}},
      {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
  const std::vector<RaycastHit> hits = Physics::raycastAll(forward());
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(h.collider->object().name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[1].distance, 3.5f, 1e-3f);
  EXPECT_VEC3_NEAR(hits[1].normal, Vec3(0.0f, 0.0f, -1.0f));
}

TEST_F(RaycastTest, ARayNamesTheChildColliderOfABodyAndItsBody) {
  SceneObject& body = makeObject("body");
  body.transform().setPosition(Vec3(0.0f, 0.0f, 5.0f));
  auto* rb = body.addComponent<Rigidbody>();
  rb->setIsKinematic(true);
  body.addComponent<BoxCollider>();
  SceneObject& arm = makeObject("arm", &body);
  arm.transform().setLocalPosition(Vec3(3.0f, 0.0f, 0.0f));
  arm.addComponent<SphereCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3(3.0f, 0.0f, 0.0f), kForward, hit));
  EXPECT_EQ(hit.collider->object().name(), "arm");
  // The arm has no Rigidbody of its own; its collider counts as part of the parent's body.
  EXPECT_EQ(hit.rigidbody.get(), rb);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // A mask that leaves out the arm's layer still meets the body's own box.
  arm.setLayer(7);
  EXPECT_FALSE(Physics::raycast(Vec3(3.0f, 0.0f, 0.0f), kForward, 100.0f, LayerMask::allExcept(7)));
  ASSERT_TRUE(Physics::raycast(Vec3(0.0f), kForward, hit, 100.0f, LayerMask::allExcept(7)));
  EXPECT_EQ(hit.collider->object().name(), "body");
}

TEST_F(RaycastTest, QueriesSeeTransformsAsTheyStandNow) {
  SceneObject& w = wall(Vec3(0.0f, 0.0f, 5.0f));
  steps(1);
  w.transform().setPosition(Vec3(0.0f, 0.0f, 8.0f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(forward(), hit));
  // The wall moved after the last step, so 7.5 shows the query read the new position; the old one
  // would give 4.5.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  SceneObject& ball = makeBall(Vec3(0.0f, 0.0f, 3.0f));
  steps(30);  // falls out of the way
  // The ball has radius 0.5, so its centre must be below -0.5 to clear the ray at y = 0. It
  // started nearer than the wall and would otherwise be hit first.
  EXPECT_LT(ball.transform().position().y, -0.5f);
  ASSERT_TRUE(Physics::raycast(forward(), hit));
  EXPECT_EQ(hit.collider->object().name(), "wall");
}

TEST_F(RaycastTest, ARayFromACameraThroughAScreenPoint) {
  SceneObject& eye = makeObject("camera");
  eye.transform().setPosition(Vec3(0.0f, 2.0f, -10.0f));
  auto* camera = eye.addComponent<Camera>();
  wall(Vec3(1.0f, 0.0f, 0.0f), 0, "target");
  // Projecting the target and casting back through that pixel needs no known screen size. The
  // target lies off the camera's centre both ways, so a mirrored axis would miss it.
  const Vec3 pixel = camera->worldToScreenPoint(Vec3(1.0f, 0.0f, 0.0f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::screenRaycast(*camera, Vec2(pixel.x, pixel.y), hit));
  EXPECT_EQ(hit.collider->object().name(), "target");
  EXPECT_FALSE(Physics::screenRaycast(*camera, Vec2(pixel.x, pixel.y), hit, 100.0f, LayerMask::allExcept(0)));
}

TEST_F(RaycastTest, NoWorldNoHits) {
  RaycastHit hit;
  // No collider or body has been added, so the query must cope with an absent world and simply
  // report a miss.
  EXPECT_FALSE(Physics::raycast(forward(), hit));  // nothing made the physics world yet
  EXPECT_TRUE(Physics::raycastAll(forward()).empty());
}

TEST_F(RaycastTest, ARayStartingInsideAColliderDoesNotHitIt) {
  wall(Vec3(0.0f), 0, "around");
  SceneObject& ball = makeObject("ball");
  ball.addComponent<SphereCollider>()->setRadius(2.0f);
  wall(Vec3(0.0f, 0.0f, 5.0f), 0, "ahead");
  RaycastHit hit;
  // The origin is inside both the unit box and the ball of radius 2. Neither may be reported, not
  // even where the ray leaves it, so the wall ahead is the first hit.
  ASSERT_TRUE(Physics::raycast(forward(), hit));
  EXPECT_EQ(hit.collider->object().name(), "ahead");
}

}  // namespace
}  // namespace engine::testing
