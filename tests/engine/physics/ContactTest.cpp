/*
 * Checks which contact callbacks are delivered, to whom, in what order and with what data.
 * ContactRecorder components placed on both sides of a pair keep a list of events, and the tests
 * compare that list after a number of steps. The cases cover solid contacts, triggers, layers,
 * kinematic bodies and compound bodies, then the harder ones where a collider is disabled or
 * destroyed or a receiver throws during delivery. Disabling a collider ends its contacts with an
 * exit, while destroying it ends them without one, and several counts rest on that difference.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::testing {
namespace {

using ContactTest = PhysicsTest;

// The kinds of a log with runs of Stay folded into one.
std::vector<std::string> folded(const ContactRecorder& log) {
  // An entry is kept if it is the first, differs from the one before, or is not a Stay. Enter,
  // Stay, Stay, Exit becomes Enter, Stay, Exit, but two Enters in a row both remain, so a doubled
  // beginning is not hidden. This lets tests compare sequences without knowing how many steps a
  // contact lasted.
  std::vector<std::string> out;
  for (const std::string& k : log.kinds())
    if (out.empty() || out.back() != k || k.find("Stay") == std::string::npos) out.push_back(k);
  return out;
}

TEST_F(ContactTest, LandingAndLeavingReportEnterStayExitOnBothSidesWithFacingNormals) {
  SceneObject& floor = makeFloor();
  auto* floorLog = floor.addComponent<ContactRecorder>();
  SceneObject& ball = makeBall(Vec3(0.0f, 3.0f, 0.0f));
  auto* ballLog = ball.addComponent<ContactRecorder>();
  // The ball lands after about 0.71 s, or 36 steps, which leaves time for Stay events before the
  // push.
  steps(60);
  // Ten steps at 8 m/s lift the ball well over a metre, enough to end the contact.
  ball.getComponent<Rigidbody>()->addForce(Vec3(0.0f, 8.0f, 0.0f), ForceMode::VelocityChange);
  steps(10);

  EXPECT_EQ(folded(*ballLog), (std::vector<std::string>{"CollisionEnter", "CollisionStay", "CollisionExit"}));
  EXPECT_EQ(folded(*floorLog), folded(*ballLog));
  const ContactEvent& hit = *ballLog->first("CollisionEnter");
  EXPECT_EQ(hit.other, "floor");
  EXPECT_GE(hit.contacts, 1);
  EXPECT_VEC3_NEAR(hit.normal, Vec3(0.0f, 1.0f, 0.0f));
  // Falling 2.5 m: the floor comes at the ball at about 7 m/s.
  EXPECT_NEAR(hit.relativeVelocity.y, 7.0f, 0.3f);
  const ContactEvent& floorHit = *floorLog->first("CollisionEnter");
  EXPECT_EQ(floorHit.other, "ball");
  EXPECT_VEC3_NEAR(floorHit.normal, Vec3(0.0f, -1.0f, 0.0f));
  EXPECT_NEAR(floorHit.relativeVelocity.y, -7.0f, 0.3f);
  // By the time of the exit nothing touches, so the event carries no contact points.
  EXPECT_EQ(ballLog->first("CollisionExit")->contacts, 0);
}

TEST_F(ContactTest, CallbacksReachTheColliderObjectAndTheBodyObjectEvenWhenDisabled) {
  makeFloor();
  SceneObject& body = makeObject("body");
  body.transform().setPosition(Vec3(0.0f, 1.0f, 0.0f));
  body.addComponent<Rigidbody>();
  auto* bodyLog = body.addComponent<ContactRecorder>();
  // A disabled receiver must still be called, which the count of one below confirms.
  bodyLog->setEnabled(false);
  SceneObject& foot = makeObject("foot", &body);
  foot.transform().setLocalPosition(Vec3(0.0f, -0.5f, 0.0f));
  // The only collider sits on the child, so the contact has two receivers: the foot that owns the
  // collider and the object that owns the body.
  foot.addComponent<CapsuleCollider>()->setRadius(0.2f);
  auto* footLog = foot.addComponent<ContactRecorder>();
  SceneObject& idle = makeObject("idle", &body);
  auto* idleLog = idle.addComponent<ContactRecorder>();

  steps(30);
  EXPECT_EQ(foot.getComponent<CapsuleCollider>()->attachedRigidbody(), body.getComponent<Rigidbody>());
  EXPECT_EQ(bodyLog->count("CollisionEnter"), 1);
  EXPECT_EQ(footLog->count("CollisionEnter"), 1);
  EXPECT_TRUE(idleLog->events.empty());  // a sibling without the collider hears nothing
}

TEST_F(ContactTest, ABallFallsThroughATriggerReportingEnterStayExit) {
  // Low enough to stay out of the way: in 60 steps the ball falls 7.18 m from y = 4 to about -3.2,
  // so no collision gets into the trigger sequence.
  makeFloor(-10.0f);
  SceneObject& gate = makeObject("gate");
  gate.transform().setPosition(Vec3(0.0f, 2.0f, 0.0f));
  auto* volume = gate.addComponent<BoxCollider>();
  volume->setIsTrigger(true);
  volume->setSize(Vec3(4.0f, 1.0f, 4.0f));
  auto* gateLog = gate.addComponent<ContactRecorder>();
  SceneObject& ball = makeBall(Vec3(0.0f, 4.0f, 0.0f));
  auto* ballLog = ball.addComponent<ContactRecorder>();

  steps(60);
  EXPECT_EQ(folded(*ballLog), (std::vector<std::string>{"TriggerEnter", "TriggerStay", "TriggerExit"}));
  EXPECT_EQ(folded(*gateLog), folded(*ballLog));
  EXPECT_EQ(ballLog->first("TriggerEnter")->other, "gate");
  EXPECT_EQ(gateLog->first("TriggerEnter")->other, "ball");
  EXPECT_LT(ball.transform().position().y, 0.0f);  // not held up
}

// The mover crosses the zone at the origin and ends inside the wall and the other kinematic body,
// both at x = 3. The trigger must report it, while the solid overlaps must stay silent.
TEST_F(ContactTest, KinematicBodiesMeetTriggersButNotEachOther) {
  SceneObject& zone = makeObject("zone");
  zone.addComponent<BoxCollider>()->setIsTrigger(true);
  auto* zoneLog = zone.addComponent<ContactRecorder>();
  SceneObject& wall = makeObject("wall");
  wall.transform().setPosition(Vec3(3.0f, 0.0f, 0.0f));
  wall.addComponent<BoxCollider>();
  auto* wallLog = wall.addComponent<ContactRecorder>();
  SceneObject& mover = makeBox(Vec3(-3.0f, 0.0f, 0.0f), "mover");
  mover.getComponent<Rigidbody>()->setIsKinematic(true);
  auto* moverLog = mover.addComponent<ContactRecorder>();
  SceneObject& other = makeBox(Vec3(3.0f, 0.0f, 0.0f), "other");
  other.getComponent<Rigidbody>()->setIsKinematic(true);

  for (int i = 0; i < 60; ++i) {
    // Moves 0.1 m a step from -3 to exactly 3 at i = 59. With unit boxes the overlap with the zone
    // ends near x = 1, long before the loop does, so the exit is seen.
    mover.getComponent<Rigidbody>()->movePosition(Vec3(-3.0f + 0.1f * static_cast<float>(i + 1), 0.0f, 0.0f));
    steps(1);
  }
  EXPECT_EQ(moverLog->count("TriggerEnter"), 1);
  EXPECT_EQ(moverLog->count("TriggerExit"), 1);
  EXPECT_EQ(zoneLog->count("TriggerEnter"), 1);
  EXPECT_EQ(moverLog->count("CollisionEnter"), 0);  // kinematic against static and kinematic
  EXPECT_TRUE(wallLog->events.empty());
}

TEST_F(ContactTest, IgnoredLayersPassThroughEachOther) {
  SceneObject& floor = makeFloor();
  floor.setLayer(9);
  SceneObject& ball = makeBall(Vec3(0.0f, 1.0f, 0.0f));
  ball.setLayer(8);
  auto* log = ball.addComponent<ContactRecorder>();
  Physics::ignoreLayerCollision(8, 9);
  // Asked with the layers swapped, because ignoring a pair works both ways.
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 8));
  steps(30);
  EXPECT_LT(ball.transform().position().y, -0.5f);
  EXPECT_TRUE(log->events.empty());

  Physics::ignoreLayerCollision(8, 9, false);
  // The ball returns with the speed it gained, about 5.9 m/s downwards, and still has to be
  // stopped by the floor now that the layers meet again.
  ball.transform().setPosition(Vec3(0.0f, 1.0f, 0.0f));
  steps(30);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(log->count("CollisionEnter"), 1);
}

TEST_F(ContactTest, ALayerChangeTakesEffectAtTheNextStep) {
  // Has no effect at first, as ball and floor are both on layer 0. It begins to matter when the
  // ball changes layer while already resting on the floor.
  Physics::ignoreLayerCollision(8, 0);
  makeFloor();
  SceneObject& ball = makeBall(Vec3(0.0f, 0.5f, 0.0f));
  steps(5);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  ball.setLayer(8);
  // Twenty steps of free fall take the ball from 0.5 to about -0.32.
  steps(20);
  EXPECT_LT(ball.transform().position().y, 0.0f);
}

TEST_F(ContactTest, DisablingAColliderEndsItsContactsWithExit) {
  SceneObject& floor = makeFloor();
  auto* floorLog = floor.addComponent<ContactRecorder>();
  SceneObject& ball = makeBall(Vec3(0.0f, 0.5f, 0.0f));
  auto* ballLog = ball.addComponent<ContactRecorder>();
  steps(5);
  // The collider still exists, so both sides get their exit, the ball included although its own
  // collider is the one switched off.
  ball.getComponent<SphereCollider>()->setEnabled(false);
  steps(2);
  EXPECT_EQ(ballLog->count("CollisionExit"), 1);
  EXPECT_EQ(floorLog->count("CollisionExit"), 1);
  // Nothing may follow the exit; a later Stay would mean that the pair had lived on.
  EXPECT_EQ(floorLog->events.back().kind, "CollisionExit");
}

TEST_F(ContactTest, ADestroyedColliderEndsItsContactsSilently) {
  SceneObject& floor = makeFloor();
  auto* floorLog = floor.addComponent<ContactRecorder>();
  SceneObject& ball = makeBall(Vec3(0.0f, 0.5f, 0.0f));
  steps(5);
  destroy(&ball);
  steps(3);
  EXPECT_EQ(floorLog->count("CollisionEnter"), 1);
  // A destroyed partner sends no exit. A receiver that keeps count by Enter and Exit must
  // therefore notice destroyed objects in some other way.
  EXPECT_EQ(floorLog->count("CollisionExit"), 0);
  EXPECT_EQ(floorLog->events.back().kind, "CollisionStay");
}

// Destroys its own object at the first contact.
class SelfDestructOnContact : public Behaviour {
 public:
  // The destruction is the last thing done here, so nothing of this component is used after it.
  void onCollisionEnter(const Collision&) override { destroyImmediate(&object()); }
};

TEST_F(ContactTest, AReceiverMayDestroyThingsWhileContactsAreDelivered) {
  SceneObject& floor = makeFloor();
  auto* floorLog = floor.addComponent<ContactRecorder>();
  for (int i = 0; i < 3; ++i) {
    // The balls are 2 m apart and never touch one another. From the same height they fall 0.1 m
    // and land in the same step, the seventh, so the first one to destroy itself does so while
    // contacts of the others are still to be delivered.
    SceneObject& ball = makeBall(Vec3(2.0f * static_cast<float>(i), 0.6f, 0.0f), "ball" + std::to_string(i));
    ball.addComponent<SelfDestructOnContact>();
  }
  steps(10);
  // The floor hears a beginning for each ball, even though the ball destroys itself in its own
  // callback for the same contact.
  EXPECT_EQ(floorLog->count("CollisionEnter"), 3);
  EXPECT_EQ(floorLog->events.size(), 3u);  // the dead end silently
  EXPECT_EQ(scene.rootObjects().size(), 1u);
}

// Leaving one volume for the next is heard in that order.
TEST_F(ContactTest, EndsAreDeliveredBeforeBeginnings) {
  for (int i = 0; i < 2; ++i) {
    SceneObject& zone = makeObject("zone" + std::to_string(i));
    zone.transform().setPosition(Vec3(static_cast<float>(i), 0.0f, 0.0f));
    auto* box = zone.addComponent<BoxCollider>();
    box->setIsTrigger(true);
    box->setSize(Vec3(0.5f));
  }
  SceneObject& probe = makeObject("probe");
  probe.addComponent<SphereCollider>()->setRadius(0.1f);
  probe.addComponent<Rigidbody>()->setIsKinematic(true);
  auto* log = probe.addComponent<ContactRecorder>();
  steps(2);
  // One jump leaves zone0, which ends at x = 0.25, and lands in zone1, which starts at 0.75. The
  // end and the beginning thus fall in the same step, and the order between them is decided by
  // delivery alone.
  probe.transform().setPosition(Vec3(1.0f, 0.0f, 0.0f));
  steps(2);
  ASSERT_GE(log->events.size(), 3u);
  EXPECT_EQ(log->events[0].kind, "TriggerEnter");
  EXPECT_EQ(log->events[0].other, "zone0");
  const auto exit = std::find_if(log->events.begin(), log->events.end(), [](auto& e) { return e.kind == "TriggerExit"; });
  ASSERT_NE(exit, log->events.end());
  EXPECT_EQ(exit->other, "zone0");
  // The event right after the exit has to be the new beginning, with nothing between them.
  EXPECT_EQ((exit + 1)->kind, "TriggerEnter");
  EXPECT_EQ((exit + 1)->other, "zone1");
}

TEST_F(ContactTest, EachColliderOfABodyMakesItsOwnPair) {
  makeFloor();
  SceneObject& table = makeObject("table");
  table.transform().setPosition(Vec3(0.0f, 1.0f, 0.0f));  // standing on the floor from the start
  table.addComponent<Rigidbody>();
  auto* tableLog = table.addComponent<ContactRecorder>();
  std::vector<ContactRecorder*> legLogs;
  for (int i = 0; i < 2; ++i) {
    SceneObject& leg = makeObject("leg" + std::to_string(i), &table);
    // The centre of a leg is 0.5 below the table's origin and the leg is 1 m tall, so its foot is
    // at 1 - 0.5 - 0.5 = 0, just on the floor. Legs at -1 and 1 keep the centre of mass midway
    // between them.
    leg.transform().setLocalPosition(Vec3(i == 0 ? -1.0f : 1.0f, -0.5f, 0.0f));
    leg.addComponent<BoxCollider>()->setSize(Vec3(0.2f, 1.0f, 0.2f));
    legLogs.push_back(leg.addComponent<ContactRecorder>());
  }
  steps(40);
  // One beginning per leg, though a leg resting exactly on the floor loses
  // its contact points for a step now and then.
  EXPECT_EQ(tableLog->count("CollisionEnter"), 2);
  EXPECT_EQ(tableLog->count("CollisionExit"), 0);
  for (ContactRecorder* leg : legLogs) {
    EXPECT_EQ(leg->count("CollisionEnter"), 1);
    EXPECT_EQ(leg->first("CollisionEnter")->other, "floor");
  }
  EXPECT_NEAR(table.transform().position().y, 1.0f, 0.02f);  // standing on both legs
  EXPECT_NEAR(table.transform().position().x, 0.0f, 0.02f);
}

// Throws from every contact callback before the recorder beside it hears it.
class BrokenReceiver : public Behaviour {
 public:
  void onCollisionEnter(const Collision&) override { throw std::runtime_error("no landing"); }
  void onTriggerEnter(Collider&) override { throw std::runtime_error("no entry"); }
};

TEST_F(ContactTest, AReceiverThatThrowsIsLoggedAndTheReceiversAfterItStillHear) {
  makeFloor();
  SceneObject& gate = makeObject("gate");
  gate.transform().setPosition(Vec3(0.0f, 2.0f, 0.0f));
  auto* volume = gate.addComponent<BoxCollider>();
  volume->setIsTrigger(true);
  // Added ahead of the recorder on the same object, so the recorder's count shows that delivery
  // goes on after the throw.
  gate.addComponent<BrokenReceiver>();
  auto* gateLog = gate.addComponent<ContactRecorder>();
  SceneObject& ball = makeBall(Vec3(0.0f, 4.0f, 0.0f));
  ball.addComponent<BrokenReceiver>();
  auto* ballLog = ball.addComponent<ContactRecorder>();

  // The ball passes the gate and then falls 3.5 m in all to the floor, which takes about 0.85 s or
  // 42 steps, so both kinds of callback have thrown by the end.
  steps(60);
  EXPECT_EQ(gateLog->count("TriggerEnter"), 1);
  EXPECT_EQ(ballLog->count("TriggerEnter"), 1);
  EXPECT_EQ(ballLog->count("CollisionEnter"), 1);
  // The message names the exception type, the receiver's class, its object and the exception's
  // text, which is enough to find the receiver that failed.
  EXPECT_TRUE(log.contains("runtime_error in BrokenReceiver on gate: no entry"));
  EXPECT_TRUE(log.contains("runtime_error in BrokenReceiver on ball: no landing"));
}

}  // namespace
}  // namespace engine::testing
