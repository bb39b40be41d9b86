// The repeating shot (its timer, the push at the hit point, the visuals) and
// the one-shot body helpers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Time.h"
#include "game/components/AddRigidBody.h"
#include "game/components/ApplyForce.h"
#include "game/components/ApplyForceToRigidBodyInTheWay.h"
#include "game/components/AttachHingeJointWhenClose.h"
#include "game/components/RemoveRigidBody.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;

// A gun fires along the line from one transform through another, and the tests follow its timer,
// its push on a body and its visuals by stepping the world. ShotTest lays the scene out with the
// gun switched off, so a test can still change delays and positions before activating it. Shots
// are noticed through changes of lastShotTimestamp. BodyHelpersTest covers the components that
// add, push, hinge and remove a Rigidbody, in one sequence where each step uses the body left by
// the one before. Both fixtures change the global physics settings and restore them when
// destroyed.
class ShotTest : public engine::testing::WorldTest {
 protected:
  ShotTest() {
    engine::Physics::setGravity(Vec3(0));
    from = &makeObject("Muzzle").transform();
    to = &makeObject("Aim").transform();
    // The aim point is one unit away and the crate five, so the two ends give the shot its
    // direction and do not limit its reach.
    to->setPosition({0, 0, 1});
    crate = &makeObject("Crate");
    crate->transform().setPosition({0, 0, 5});
    crate->addComponent<engine::BoxCollider>();
    body = crate->addComponent<engine::Rigidbody>();
    body->setIsKinematic(true);  // stays on the line: only the pushes are counted

    engine::SceneObject& lineObject = makeObject("ShotLine");
    lineObject.addComponent<engine::LineRenderer>();
    line = lineObject.addComponent<DrawLineRendererBetween>();
    line->lineRenderer = lineObject.getComponent<engine::LineRenderer>();
    // Both visuals start hidden, so a test that finds them showing knows a shot turned them on.
    line->setEnabled(false);
    flash = &makeObject("Flash");
    flash->setActive(false);

    engine::SceneObject& gun = makeObject("Gun");
    // Kept off until a test activates it, because activation hands the line its ends and starts
    // the shooting.
    gun.setActive(false);
    shot = gun.addComponent<ApplyForceToRigidBodyInTheWay>();
    shot->from = from;
    shot->to = to;
    shot->delayBetweenShots = 0.5f;
    shot->forceMode = engine::ForceMode::Impulse;
    shot->optionalShotVisualizationEffect = line;
    shot->optionalCustomShotVisualizationEffect = flash;
  }
  // Gravity is a global setting, so leaving it at zero would leak into whichever test runs next.
  ~ShotTest() override { engine::Physics::restoreDefaults(); }

  // The game time of every shot over the next `seconds`.
  std::vector<float> shotsOver(float seconds) {
    std::vector<float> shots;
    const float until = engine::Time::time() + seconds;
    // Starting from the current timestamp keeps a shot fired before the call out of the list.
    float last = shot->lastShotTimestamp;
    while (engine::Time::time() < until) {
      stepFrames(1);
      // The assignment inside push_back records the shot and remembers it in one go. Sampling once
      // a frame means that two shots within a single frame would count as one.
      if (shot->lastShotTimestamp != last) shots.push_back(last = shot->lastShotTimestamp);
    }
    return shots;
  }

  engine::Transform* from = nullptr;
  engine::Transform* to = nullptr;
  engine::SceneObject* crate = nullptr;
  engine::Rigidbody* body = nullptr;
  DrawLineRendererBetween* line = nullptr;
  engine::SceneObject* flash = nullptr;
  ApplyForceToRigidBodyInTheWay* shot = nullptr;
};

TEST_F(ShotTest, ABodyOnTheLineIsShotEveryDelayWithTheVisualsOnBriefly) {
  shot->object().setActive(true);
  EXPECT_EQ(line->from.get(), from) << "the line is given the shot's ends";
  EXPECT_EQ(line->to.get(), to);
  // With a delay of 0.5 s the shots fall near 0.5, 1.0, 1.5 and 2.0 s. The extra 0.05 s lets the
  // fourth one land inside the window.
  const std::vector<float> shots = shotsOver(2.05f);
  ASSERT_EQ(shots.size(), 4u);
  // Shots happen on physics steps of 0.02 s, so a gap may be off by one step.
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 0.5f, 0.021f);

  // Just after a shot both visuals show; 0.15 s later both are gone.
  while (engine::Time::time() - shot->lastShotTimestamp > 0.02f) stepFrames(1);
  EXPECT_TRUE(line->enabled());
  EXPECT_TRUE(flash->activeSelf());
  // At most about 0.22 s has passed since the shot by the end of this wait, well short of the next
  // one at 0.5 s, so the visuals cannot have been lit again.
  stepSeconds(0.2f);
  EXPECT_FALSE(line->enabled());
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(ShotTest, ADelayOfZeroOrLessShootsEveryStep) {
  for (const float delay : {0.0f, -1.0f}) {
    SCOPED_TRACE(delay);
    shot->delayBetweenShots = delay;
    shot->object().setActive(true);
    int shotsSeen = 0;
    float last = shot->lastShotTimestamp;
    for (int frame = 0; frame < 30; ++frame) {
      stepFrames(1);
      // With no delay to wait for, no time may be left over in the timer after a frame.
      EXPECT_EQ(shot->accumulatedTimeSinceLastShot, 0.0f);
      if (shot->lastShotTimestamp != last) ++shotsSeen, last = shot->lastShotTimestamp;
    }
    // Thirty frames of 1/60 s make 0.5 s, which holds about 25 physics steps, so 20 leaves some
    // slack.
    EXPECT_GE(shotsSeen, 20) << "a shot in every physics step (at most one a frame is seen)";
    // Switching the gun off gives the second delay a fresh activation.
    shot->object().setActive(false);
  }
}

TEST_F(ShotTest, NothingIsPushedWithoutABodyButTheTimerRuns) {
  engine::SceneObject& wall = makeObject("Wall");
  // The wall has a collider but no Rigidbody and stands in front of the crate at z = 5, so the ray
  // meets it first and the crate must not be pushed through it.
  wall.transform().setPosition({0, 0, 2});
  wall.addComponent<engine::BoxCollider>();
  shot->object().setActive(true);
  stepSeconds(1.0f);
  EXPECT_EQ(shot->lastShotTimestamp, 0.0f);
  // The timer has passed the 0.5 s delay without being reset, because a reset goes with an actual
  // shot.
  EXPECT_GT(shot->accumulatedTimeSinceLastShot, 0.9f);
  EXPECT_FALSE(line->enabled());
}

TEST_F(ShotTest, AnOffCentreHitTurnsTheBody) {
  // A kinematic body ignores pushes, so this test needs a dynamic one to see movement.
  body->setIsKinematic(false);
  // Both ends shift by 0.3, which keeps the line parallel to z. It still meets the unit box, whose
  // half width is 0.5, but away from the centre, so the impulse also produces a turn.
  from->setPosition({0.3f, 0, 0});
  to->setPosition({0.3f, 0, 1});
  shot->object().setActive(true);
  // Long enough for the first shot at 0.5 s and too short for a second.
  stepSeconds(0.6f);
  EXPECT_GT(body->velocity().z, 0.0f) << "pushed along the line";
  EXPECT_GT(engine::math::magnitude(body->angularVelocity()), 0.1f) << "and turned";
}

class BodyHelpersTest : public engine::testing::WorldTest {
 protected:
  ~BodyHelpersTest() override { engine::Physics::restoreDefaults(); }
};

TEST_F(BodyHelpersTest, BodiesComeGoAndArePushedAndHinged) {
  engine::SceneObject& box = makeObject("Box");
  box.addComponent<engine::BoxCollider>();
  makeObject("Adder").addComponent<AddRigidBody>()->target = &box;
  stepFrames(1);
  auto* body = box.getComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);

  // Gravity would add a downward part to the velocity compared below.
  engine::Physics::setGravity(Vec3(0));
  engine::SceneObject& pusher = makeObject("Pusher");
  pusher.setActive(false);
  auto* push = pusher.addComponent<ApplyForce>();
  push->target = &box;
  push->force = {0, 0, 3};
  // A velocity change disregards mass, so a force of 3 along z must show up as a speed of 3.
  push->forceMode = engine::ForceMode::VelocityChange;
  pusher.setActive(true);
  // The body is looked up during activation, since no frame has been stepped in between.
  EXPECT_EQ(push->rb.get(), body) << "the target's body";
  stepFrames(2);
  EXPECT_VEC3_WITHIN(body->velocity(), Vec3(0, 0, 3), 1e-3f);

  engine::SceneObject& door = makeObject("Door");
  auto* doorBody = door.addComponent<engine::Rigidbody>();
  auto* hinge = makeObject("Hinger").addComponent<AttachHingeJointWhenClose>();
  // The joint is created on the primary body's object and points to the connected one. The door
  // was never moved and the box has drifted about 0.1 units in two frames at speed 3, so they
  // count as close.
  hinge->primaryRb = doorBody;
  hinge->connectedRb = body;
  stepFrames(1);
  auto* joint = door.getComponent<engine::HingeJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->connectedBody.get(), body);

  makeObject("Remover").addComponent<RemoveRigidBody>()->target = &box;
  stepFrames(2);
  EXPECT_EQ(box.getComponent<engine::Rigidbody>(), nullptr);
}

}  // namespace
}  // namespace vandoly
