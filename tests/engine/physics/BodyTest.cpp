/*
 * Checks how a Rigidbody moves: gravity, forces and torques by mode, drag, frozen axes, teleports,
 * sleep, repeatable runs and continuous detection. Expected values are worked out by hand from the
 * step length and the order of integration, velocity before position, so they match the stepped
 * result and not the smooth formula. Most tests switch gravity off or leave out the floor to
 * isolate one effect, then advance the PhysicsTest scene with steps() and read the body or its
 * Transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::testing {
namespace {

using BodyTest = PhysicsTest;

// Step length in seconds. It has to equal the step the fixture simulates, since the expected
// speeds and heights below are computed from it.
constexpr float kDt = 0.02f;
constexpr float kG = 9.81f;

// Height after n steps of the simulation's integrator (velocity first, then
// position), falling from rest at y0.
float fallenHeight(float y0, int n) { return y0 - kG * kDt * kDt * static_cast<float>(n * (n + 1)) / 2.0f; }

TEST_F(BodyTest, ABallFallsUnderGravityAndRestsOnTheFloor) {
  makeFloor();
  SceneObject& ball = makeBall(Vec3(0.0f, 10.0f, 0.0f));
  auto* log = ball.addComponent<ContactRecorder>();

  steps(25);
  // After 25 steps the drop is 9.81 * 0.0004 * 325 = 1.275 m, giving y = 8.725. The smooth formula
  // g * t * t / 2 would give 1.226 m, which is far outside the tolerance of 1 mm.
  EXPECT_NEAR(ball.transform().position().y, fallenHeight(10.0f, 25), 1e-3f);
  EXPECT_NEAR(ball.getComponent<Rigidbody>()->velocity().y, -kG * 25 * kDt, 1e-3f);

  steps(125);
  // From 9.5 m above the floor the ball lands after sqrt(2 * 9.5 / g) = 1.39 s.
  const ContactEvent* landing = log->first("CollisionEnter");
  ASSERT_NE(landing, nullptr);
  // The time of 1.39 s is about 70 frames; the tolerance of 0.05 s allows two and a half steps
  // either way.
  EXPECT_NEAR(static_cast<float>(landing->frame) * kDt, std::sqrt(2.0f * 9.5f / kG), 0.05f);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
  EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(BodyTest, GravitySwitchAndGlobalGravity) {
  SceneObject& floating = makeBall(Vec3(0.0f, 5.0f, 0.0f), "floating");
  floating.getComponent<Rigidbody>()->setUseGravity(false);
  SceneObject& sideways = makeBall(Vec3(10.0f, 5.0f, 0.0f), "sideways");
  // Replaces the whole gravity vector, so nothing pulls down any more. Over 50 steps, one second,
  // the sideways ball gains 2 m/s along x and keeps its height.
  Physics::setGravity(Vec3(2.0f, 0.0f, 0.0f));
  steps(50);
  EXPECT_VEC3_NEAR(floating.transform().position(), Vec3(0.0f, 5.0f, 0.0f));
  EXPECT_NEAR(sideways.getComponent<Rigidbody>()->velocity().x, 2.0f, 1e-4f);
  EXPECT_NEAR(sideways.transform().position().y, 5.0f, 1e-5f);
}

// One row of the parameterised test below; the name also becomes the suffix of the generated
// test's name.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // after one step, for 10 along x on a 2 kg body
};

// Joins the scene helpers of PhysicsTest with access to the current ForceCase through GetParam().
class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, AForceChangesVelocityByItsMode) {
  Physics::setGravity(Vec3(0.0f));
  SceneObject& box = makeBox(Vec3(0.0f));
  auto* body = box.getComponent<Rigidbody>();
  body->setMass(2.0f);
  body->setAngularDrag(0.0f);
  body->addForce(Vec3(10.0f, 0.0f, 0.0f), GetParam().mode);
  steps(1);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
  // A force lasts one step; what it gave stays.
  steps(1);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// For 10 along x on 2 kg, Force gives 10 / 2 * 0.02 = 0.1 m/s, Acceleration skips the mass and
// gives 0.2, Impulse skips the time and gives 5, and VelocityChange skips both and gives 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.0f / 2.0f * kDt},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * kDt},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, ForceAtAPointOffTheCentreSpinsTheBody) {
  Physics::setGravity(Vec3(0.0f));
  SceneObject& box = makeBox(Vec3(0.0f));
  auto* body = box.getComponent<Rigidbody>();
  body->setAngularDrag(0.0f);
  // The lever arm (1, 0, 0) crossed with the impulse (0, 0, 1) is (0, -1, 0); divided by the
  // inertia 1/6 this makes -6 rad/s about y. The full impulse also moves the centre, at 1 m/s for
  // 1 kg.
  body->addForceAtPosition(Vec3(0.0f, 0.0f, 1.0f), Vec3(1.0f, 0.0f, 0.0f), ForceMode::Impulse);
  steps(1);
  EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
  // Pushing +z at +x turns about -y; a unit box of 1 kg has inertia 1/6.
  EXPECT_NEAR(body->angularVelocity().y, -6.0f, 1e-3f);
  // The centre has moved to z = 0.02 by now, so at the origin the spin adds speed along x alone
  // and the z part stays 1.
  EXPECT_NEAR(body->getPointVelocity(Vec3(0.0f, 0.0f, 0.0f)).z, 1.0f, 1e-4f);
}

TEST_F(BodyTest, TorqueModes) {
  Physics::setGravity(Vec3(0.0f));
  auto* a = makeBox(Vec3(0.0f), "a").getComponent<Rigidbody>();
  auto* b = makeBox(Vec3(5.0f, 0.0f, 0.0f), "b").getComponent<Rigidbody>();
  a->setAngularDrag(0.0f);
  b->setAngularDrag(0.0f);
  // Neither of these two modes divides by inertia, otherwise the box's 1/6 would multiply the
  // result by six. VelocityChange gives 3 rad/s at once, Acceleration 3 * 0.02 = 0.06 in one step.
  a->addTorque(Vec3(0.0f, 3.0f, 0.0f), ForceMode::VelocityChange);
  b->addTorque(Vec3(0.0f, 3.0f, 0.0f), ForceMode::Acceleration);
  steps(1);
  EXPECT_NEAR(a->angularVelocity().y, 3.0f, 1e-4f);
  EXPECT_NEAR(b->angularVelocity().y, 3.0f * kDt, 1e-4f);
}

TEST_F(BodyTest, DragShrinksVelocityEachStep) {
  Physics::setGravity(Vec3(0.0f));
  auto* body = makeBox(Vec3(0.0f)).getComponent<Rigidbody>();
  body->setDrag(5.0f);
  body->setVelocity(Vec3(1.0f, 0.0f, 0.0f));
  steps(10);
  // Each step divides the velocity by 1 + 5 * 0.02 = 1.1, so ten steps leave 1 / 1.1^10 = 0.386.
  // An exact exponential decay would leave 0.368, and the tolerance tells the two apart.
  EXPECT_NEAR(body->velocity().x, std::pow(1.0f / (1.0f + 5.0f * kDt), 10.0f), 1e-3f);
}

TEST_F(BodyTest, FrozenAxesDoNotMove) {
  Physics::setGravity(Vec3(1.0f, -9.81f, 0.0f));
  SceneObject& box = makeBox(Vec3(0.0f, 3.0f, 0.0f));
  auto* body = box.getComponent<Rigidbody>();
  body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // Without the frozen rotation this would turn the box at 1 rad/s about each axis, plainly
  // visible after 0.4 s.
  body->addTorque(Vec3(1.0f, 1.0f, 1.0f), ForceMode::VelocityChange);
  steps(20);
  EXPECT_FLOAT_EQ(box.transform().position().y, 3.0f);
  // Along x the body is free: 20 steps at 1 m/s² move it 0.0004 * 210 = 0.084 m.
  EXPECT_GT(box.transform().position().x, 0.05f);
  EXPECT_ROT_NEAR(box.transform().rotation(), identityRotation());
}

TEST_F(BodyTest, ATransformWrittenByCodeTeleportsADynamicBody) {
  SceneObject& ball = makeBall(Vec3(0.0f, 10.0f, 0.0f));
  steps(10);
  const Vec3 velocity = ball.getComponent<Rigidbody>()->velocity();
  ball.transform().setPosition(Vec3(3.0f, 20.0f, 0.0f));
  steps(1);
  EXPECT_NEAR(ball.transform().position().x, 3.0f, 1e-5f);
  EXPECT_LT(ball.transform().position().y, 20.0f);
  EXPECT_GT(ball.transform().position().y, 19.5f);
  // The teleport keeps the velocity, and the step after it adds its usual share of gravity.
  // Falling at about 2.16 m/s, the ball ends some 0.04 m below the new height of 20.
  EXPECT_NEAR(ball.getComponent<Rigidbody>()->velocity().y, velocity.y - kG * kDt, 1e-3f);
}

TEST_F(BodyTest, SettingPositionPlacesBodyAndTransformAtOnce) {
  SceneObject& ball = makeBall(Vec3(0.0f, 10.0f, 0.0f));
  auto* body = ball.getComponent<Rigidbody>();
  // No step is run anywhere in this test, so body and Transform have to agree as soon as the
  // setter returns.
  body->setPosition(Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_VEC3_NEAR(body->position(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_VEC3_NEAR(ball.transform().position(), Vec3(1.0f, 2.0f, 3.0f));
  body->setRotation(math::fromEuler(0.0f, 90.0f, 0.0f));
  EXPECT_ROT_NEAR(body->rotation(), math::fromEuler(0.0f, 90.0f, 0.0f));
}

TEST_F(BodyTest, ARestingBodySleepsAndAForceWakesIt) {
  makeFloor();
  auto* body = makeBox(Vec3(0.0f, 0.5f, 0.0f)).getComponent<Rigidbody>();
  steps(200);
  EXPECT_TRUE(body->isSleeping());
  const Vec3 rest = body->position();
  body->addForce(Vec3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
  // The force wakes the body right away, before the next step. Five steps later it has risen about
  // 0.5 - 0.06 = 0.44 m.
  EXPECT_FALSE(body->isSleeping());
  steps(5);
  EXPECT_GT(body->position().y, rest.y + 0.1f);
}

TEST_F(BodyTest, SameInputsGiveTheSameRun) {
  auto run = [] {
    // Each run gets a World of its own, so no state from the first can reach the second.
    World w;
    w.createScene("Run");
    w.clock().frameTime = 0.02f;
    std::vector<SceneObject*> boxes;
    SceneObject* floor = SceneObject::create("floor");
    floor->transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
    floor->addComponent<BoxCollider>()->setSize(Vec3(20.0f, 1.0f, 20.0f));
    for (int i = 0; i < 12; ++i) {
      SceneObject* box = SceneObject::create("box");
      // The offsets make an uneven tower that topples into many contacts, where a difference in
      // solving order would soon show. Box 4, for example, starts at (0.3, 5.4, 0) turned 68
      // degrees about y.
      box->transform().setPosition(Vec3(0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 2)));
      box->transform().setRotation(math::fromEuler(0.0f, 17.0f * static_cast<float>(i), 5.0f));
      box->addComponent<BoxCollider>();
      box->addComponent<Rigidbody>();
      boxes.push_back(box);
    }
    w.stepFrames(150);
    // Positions are copied out as values because w is destroyed when the lambda returns.
    std::vector<Vec3> out;
    for (SceneObject* b : boxes) out.push_back(b->transform().position());
    return out;
  };
  const std::vector<Vec3> first = run();
  const std::vector<Vec3> second = run();
  ASSERT_EQ(first.size(), second.size());
  // Compared exactly, without a tolerance: even a difference in the last bit counts as a different
  // run.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "box " << i;
}

TEST_F(BodyTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
  Physics::setGravity(Vec3(0.0f));
  SceneObject& wall = makeObject("wall");
  wall.transform().setPosition(Vec3(5.0f, 0.0f, 0.0f));
  wall.addComponent<BoxCollider>()->setSize(Vec3(0.1f, 4.0f, 4.0f));
  auto shoot = [&](CollisionDetectionMode mode, float z) {
    SceneObject& bullet = makeObject("bullet");
    bullet.transform().setPosition(Vec3(0.0f, 0.0f, z));
    bullet.addComponent<SphereCollider>()->setRadius(0.1f);
    auto* body = bullet.addComponent<Rigidbody>();
    body->setCollisionDetectionMode(mode);
    body->setVelocity(Vec3(300.0f, 0.0f, 0.0f));
    return &bullet;
  };
  // Both shots face the wall, which spans z from -2 to 2, and the 2 m between them keeps the
  // bullets apart. In its first step the discrete one goes from x = 0 to x = 6, past a wall that
  // fills only 4.95 to 5.05.
  SceneObject* swept = shoot(CollisionDetectionMode::Continuous, -1.0f);
  SceneObject* stepped = shoot(CollisionDetectionMode::Discrete, 1.0f);
  steps(5);
  EXPECT_LT(swept->transform().position().x, 5.0f);
  EXPECT_GT(stepped->transform().position().x, 10.0f);  // 6 m a step: straight through
}

}  // namespace
}  // namespace engine::testing
