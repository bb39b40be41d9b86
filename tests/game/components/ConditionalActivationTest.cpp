// Activation by condition: the state of other components and objects, the
// distance between two transforms, and physical contact.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/components/DisableComponentWhenClose.h"
#include "game/components/EnableByCollisionTrigger.h"
#include "game/components/EnableComponentWhenClose.h"
#include "game/components/EnableIfAnotherDisabled.h"
#include "game/components/EnableIfAnotherEnabled.h"
#include "game/components/EnableIfSceneObjectsDisabled.h"
#include "game/components/EnableIfSceneObjectsEnabled.h"
#include "game/components/EnableObjectOnCollision.h"
#include "game/components/EnableSceneObjectWhenClose.h"
#include "game/components/KeepComponentEnabledWhenColliding.h"
#include "game/components/ManageEnabledBasedOnVicinity.h"
#include "game/components/SyncComponentEnabledState.h"
#include "game/components/SyncEnabledStateWithCollision.h"
#include "game/components/SyncSceneObjectEnabledState.h"
#include "game/components/TriggerEventOnCollision.h"
#include "game/components/TriggerEventOnCount.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// Sets up a condition, lets the component under test evaluate it on activation, per frame or at an
// interval, and compares the switches of the driven behaviours and objects. Components are usually
// added to an inactive carrier, so their references are in place before the first evaluation.
// Tests that loop over cases destroy their objects at the end of each round, which keeps the
// rounds independent. The contact tests further down reuse the same helpers and add a trigger
// plate and a ball.
class ConditionalActivationTest : public engine::testing::WorldTest {
 protected:
  // Inactive on return; the caller activates it once the component's fields are set.
  engine::SceneObject& carrier(const char* name = "Carrier") {
    engine::SceneObject& o = makeObject(name);
    o.setActive(false);
    return o;
  }
  // Callers pass the state opposite to the one they expect, so that a component that does nothing
  // fails the check.
  engine::Behaviour* target(const char* name = "Target", bool on = false) {
    auto* b = makeObject(name).addComponent<TriggerEventOnCount>();
    b->setEnabled(on);
    return b;
  }
};

TEST_F(ConditionalActivationTest, EnableIfAnotherLooksAtTheConditionsLivenessOnActivation) {
  struct Case {
    bool conditionEnabled, conditionObjectActive;
    bool ifEnabled, ifDisabled;
  };
  // A condition counts as enabled only when its own switch is on and its object is active. In the
  // third case the switch is on but the object is off, so it is treated as disabled.
  for (const Case& c :
       {Case{true, true, true, false}, Case{false, true, false, true}, Case{true, false, false, true}}) {
    SCOPED_TRACE(std::to_string(c.conditionEnabled) + std::to_string(c.conditionObjectActive));
    engine::Behaviour* condition = target("Condition", c.conditionEnabled);
    condition->object().setActive(c.conditionObjectActive);
    engine::Behaviour* a = target("A");
    engine::Behaviour* b = target("B");
    engine::SceneObject& o = carrier();
    auto* ifEnabled = o.addComponent<EnableIfAnotherEnabled>();
    ifEnabled->conditionComponent = condition;
    ifEnabled->componentsToEnable = {a};
    // Both components share one carrier, so a single activation judges the same condition from
    // both sides and exactly one of the two targets comes on.
    auto* ifDisabled = o.addComponent<EnableIfAnotherDisabled>();
    ifDisabled->conditionComponent = condition;
    ifDisabled->componentsToEnable = {b};
    o.setActive(true);
    EXPECT_EQ(a->enabled(), c.ifEnabled);
    EXPECT_EQ(b->enabled(), c.ifDisabled);
    for (engine::Behaviour* x : {condition, a, b}) engine::destroyImmediate(&x->object());
    engine::destroyImmediate(&o);
  }
}

TEST_F(ConditionalActivationTest, SceneObjectConditionsReadOwnSwitchesAndWaitForTheFirstFrameEndOnce) {
  engine::SceneObject& parent = carrier("Parent");
  // Separates the object's own switch from its effective state: activeSelf is true although the
  // inactive parent keeps the key from being active in the scene.
  engine::SceneObject& key = makeObject("Key", &parent);  // own switch on, parent off
  engine::SceneObject& door = makeObject("Door");
  door.setActive(false);
  engine::SceneObject& o = carrier();
  auto* condition = o.addComponent<EnableIfSceneObjectsEnabled>();
  condition->conditionSceneObjects = {&key};
  condition->toEnable = &door;
  condition->waitForEndOfFrame = true;
  o.setActive(true);
  EXPECT_FALSE(door.activeSelf()) << "waits for the end of the frame";
  stepFrames(1);
  EXPECT_TRUE(door.activeSelf()) << "parents are not considered";
  // The component clears the flag after the first wait, which is why the next activation acts
  // inside setActive without a frame in between.
  EXPECT_FALSE(condition->waitForEndOfFrame);
  // Shut by hand so that the immediate check on the second activation has something to change.
  door.setActive(false);
  o.setActive(false);
  o.setActive(true);
  EXPECT_TRUE(door.activeSelf()) << "later activations check at once";

  engine::SceneObject& gate = makeObject("Gate");
  gate.setActive(false);
  auto* whenOff = carrier("Watcher").addComponent<EnableIfSceneObjectsDisabled>();
  whenOff->conditionSceneObjects = {&key};
  whenOff->toEnable = &gate;
  // Without this the watcher would look only when activated, while the key is still on, and would
  // miss the later change.
  whenOff->checkInUpdate = true;
  whenOff->object().setActive(true);
  stepFrames(1);
  EXPECT_FALSE(gate.activeSelf());
  // The key's own switch goes off while the watcher stays active, so only the per-frame check can
  // notice it.
  key.setActive(false);
  stepFrames(1);
  EXPECT_TRUE(gate.activeSelf()) << "checked every frame";
}

TEST_F(ConditionalActivationTest, SyncsCopyTheLeadersStateEveryFrame) {
  engine::Behaviour* leader = target("Leader", true);
  engine::Behaviour* follower = target("Follower");
  engine::SceneObject& lead = makeObject("Lead");
  engine::SceneObject& follow = makeObject("Follow");
  engine::SceneObject& o = makeObject("Syncs");
  auto* components = o.addComponent<SyncComponentEnabledState>();
  components->leader = leader;
  components->follower = follower;
  auto* objects = o.addComponent<SyncSceneObjectEnabledState>();
  objects->leader = &lead;
  objects->follower = &follow;
  // The two pairs are driven in opposite directions, on for the components and off for the
  // objects, then swapped, so both directions are covered for both kinds.
  lead.setActive(false);
  stepFrames(1);
  EXPECT_TRUE(follower->enabled());
  EXPECT_FALSE(follow.activeSelf());
  leader->setEnabled(false);
  lead.setActive(true);
  stepFrames(1);
  EXPECT_FALSE(follower->enabled());
  EXPECT_TRUE(follow.activeSelf());
}

// The limit is 1. A hand at exactly 1 is neither close nor far, so neither mode acts on it. At (0,
// 9, 0.5) the distance is 0.5 when Y is ignored, but about 9.01 when it counts.
TEST_F(ConditionalActivationTest, ProximityIsStrictAndCountsOnlyTheAxesNotIgnored) {
  struct Case {
    engine::Vec3 hand;
    bool ignoreY, whenFar;
    bool acts;
  };
  for (const Case& c : {Case{{0.5f, 0.0f, 0.0f}, false, false, true}, Case{{1.0f, 0.0f, 0.0f}, false, false, false},
                        Case{{1.0f, 0.0f, 0.0f}, false, true, false}, Case{{2.0f, 0.0f, 0.0f}, false, true, true},
                        Case{{0.0f, 9.0f, 0.5f}, true, false, true}, Case{{0.0f, 9.0f, 0.5f}, false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.hand.x) + " " + std::to_string(c.hand.y) + (c.whenFar ? " far" : ""));
    engine::SceneObject& hand = makeObject("Hand");
    hand.transform().setPosition(c.hand);
    engine::SceneObject& goal = makeObject("Goal");
    engine::Behaviour* on = target("On");
    // Starts on, as the disabling component needs something to switch off; the other two targets
    // start off.
    engine::Behaviour* off = target("Off", true);
    engine::SceneObject& shown = makeObject("Shown");
    shown.setActive(false);
    engine::SceneObject& o = carrier();
    auto* enable = o.addComponent<EnableComponentWhenClose>();
    auto* disable = o.addComponent<DisableComponentWhenClose>();
    auto* show = o.addComponent<EnableSceneObjectWhenClose>();
    // The two component switches share the ComponentWhenClose base and can be set up in one loop.
    // EnableSceneObjectWhenClose has its own fields, among them movedObject in place of hand, and
    // is filled in separately.
    for (ComponentWhenClose* p :
         {static_cast<ComponentWhenClose*>(enable), static_cast<ComponentWhenClose*>(disable)}) {
      p->hand = &hand.transform();
      p->target = &goal.transform();
      p->distance = 1.0f;
      p->ignoreYAxisDistance = c.ignoreY;
      p->whenFar = c.whenFar;
    }
    enable->component = on;
    disable->component = off;
    show->movedObject = &hand.transform();
    show->target = &goal.transform();
    show->distance = 1.0f;
    show->ignoreYAxisDistance = c.ignoreY;
    show->whenFar = c.whenFar;
    show->objToEnable = &shown;
    o.setActive(true);
    stepFrames(1);
    EXPECT_EQ(on->enabled(), c.acts);
    EXPECT_EQ(off->enabled(), !c.acts);
    // The pick-up flag follows the action itself, so in the whenFar cases it is set by being far,
    // not by being close.
    EXPECT_EQ(enable->pickedUp, c.acts);
    EXPECT_EQ(shown.activeSelf(), c.acts);
    for (engine::SceneObject* x : {&hand, &goal, &on->object(), &off->object(), &shown, &o})
      engine::destroyImmediate(x);
  }
}

TEST_F(ConditionalActivationTest, APickUpLatchesUnlessAllowedAgainAndCanSwitchItselfOff) {
  // Hand and goal both stay at the origin, so the distance condition holds on every frame and only
  // the latch can prevent another switch.
  engine::SceneObject& hand = makeObject("Hand");
  engine::SceneObject& goal = makeObject("Goal");
  engine::Behaviour* on = target();
  engine::SceneObject& o = carrier();
  auto* enable = o.addComponent<EnableComponentWhenClose>();
  enable->hand = &hand.transform();
  enable->target = &goal.transform();
  enable->distance = 1.0f;
  enable->component = on;
  o.setActive(true);
  stepFrames(1);
  ASSERT_TRUE(on->enabled());
  // Undone by hand: a component without a latch would switch it on again in the next frame.
  on->setEnabled(false);
  stepFrames(1);
  EXPECT_FALSE(on->enabled()) << "latched";
  // Lifting the latch allows one more pick-up in the next frame, and the second flag makes that
  // pick-up switch the component itself off.
  enable->allowPickingUpMoreThanOnce = true;
  enable->disableThisWhenPickedUp = true;
  stepFrames(1);
  EXPECT_TRUE(on->enabled());
  EXPECT_FALSE(enable->enabled());
}

TEST_F(ConditionalActivationTest, VicinityCountsTheFlaggedAxesAndSwapsItsTwoObjects) {
  struct Case {
    // Copied into ignoredAxis, yet a true flag means that the axis counts towards the distance, as
    // the cases show.
    FlagsVector3 kept;
    engine::Vec3 to;
    bool close;
  };
  // With no axis flagged the distance is 0 and even (50, 50, 50) is close. With only Y flagged,
  // 0.5 is close and 2 is not. With all three, (0, 0.5, 0.9) is about 1.03 away and counts as far.
  // The distance limit is left at its default.
  for (const Case& c :
       {Case{{false, false, false}, {50.0f, 50.0f, 50.0f}, true},
        Case{{false, true, false}, {50.0f, 0.5f, 50.0f}, true}, Case{{false, true, false}, {0.0f, 2.0f, 0.0f}, false},
        Case{{true, true, true}, {0.0f, 0.5f, 0.9f}, false}}) {
    SCOPED_TRACE(std::to_string(c.to.x) + " " + std::to_string(c.to.y));
    engine::SceneObject& from = makeObject("From");
    engine::SceneObject& to = makeObject("To");
    to.transform().setPosition(c.to);
    engine::SceneObject& nearMarker = makeObject("Near");
    engine::SceneObject& farMarker = makeObject("Far");
    // Both markers start off, so the one that should show must be switched on by the first tick,
    // even when the computed state equals the initial one.
    nearMarker.setActive(false);
    farMarker.setActive(false);
    engine::SceneObject& o = carrier();
    auto* vicinity = o.addComponent<ManageEnabledBasedOnVicinity>();
    vicinity->ignoredAxis = c.kept;
    vicinity->from = &from.transform();
    vicinity->to = &to.transform();
    vicinity->enabledWhenClose = &nearMarker;
    vicinity->enabledWhenFar = &farMarker;
    o.setActive(true);
    stepFrames(1);
    EXPECT_EQ(vicinity->close, c.close);
    EXPECT_EQ(nearMarker.activeSelf(), c.close);
    EXPECT_EQ(farMarker.activeSelf(), !c.close) << "applied on the first tick even without a change";
    for (engine::SceneObject* x : {&from, &to, &nearMarker, &farMarker, &o}) engine::destroyImmediate(x);
  }
}

TEST_F(ConditionalActivationTest, VicinityStopsForGoodOnceATickFindsItSwitchedOff) {
  engine::SceneObject& from = makeObject("From");
  engine::SceneObject& to = makeObject("To");
  to.transform().setPosition({5.0f, 0.0f, 0.0f});
  // Left active, so the first tick with the target 5 units away has to switch it off.
  engine::SceneObject& nearMarker = makeObject("Near");
  auto* vicinity = makeObject("Vicinity").addComponent<ManageEnabledBasedOnVicinity>();
  vicinity->ignoredAxis = {true, true, true};
  vicinity->from = &from.transform();
  vicinity->to = &to.transform();
  vicinity->enabledWhenClose = &nearMarker;
  vicinity->monitoringPeriod = 0.1f;
  stepFrames(1);
  EXPECT_FALSE(nearMarker.activeSelf());
  to.transform().setPosition({0.5f, 0.0f, 0.0f});
  // Slightly more than one monitoring period of 0.1 s, enough for the next check to see the new
  // position.
  stepSeconds(0.12f);
  EXPECT_TRUE(nearMarker.activeSelf());
  // Kept off for longer than one period so that a tick finds it off and monitoring ends. Switching
  // it on again does not restart the monitoring.
  vicinity->setEnabled(false);
  stepSeconds(0.12f);
  vicinity->setEnabled(true);
  to.transform().setPosition({5.0f, 0.0f, 0.0f});
  // Several periods long: if monitoring were still running, the move to 5 units would have
  // switched the marker off.
  stepSeconds(0.5f);
  EXPECT_TRUE(nearMarker.activeSelf()) << "no longer monitored";
  // Calling setClose directly still applies the state to the marker after monitoring has ended.
  vicinity->setClose(false);
  EXPECT_FALSE(nearMarker.activeSelf());
}

// Adds real physical contact to the conditions: the plate is a trigger and so does not stop the
// ball, which enters it and leaves it below. The plate comes inactive like any carrier, so a test
// adds its component and activates the plate before dropping the ball.
class ContactActivationTest : public ConditionalActivationTest {
 protected:
  // A trigger plate at the origin and a ball that falls through it from y = 3.
  engine::SceneObject& plate() {
    engine::SceneObject& p = carrier("Plate");
    p.addComponent<engine::BoxCollider>()->setIsTrigger(true);
    return p;
  }
  // Passing a parent puts the ball below it in the hierarchy, which is what the requireParent
  // checks look at; the drop height is set in world space either way.
  engine::SceneObject& dropBall(engine::SceneObject* parent = nullptr) {
    engine::SceneObject& ball = makeObject("Ball", parent);
    ball.transform().setPosition({0.0f, 3.0f, 0.0f});
    ball.addComponent<engine::SphereCollider>();
    ball.addComponent<engine::Rigidbody>();
    return ball;
  }
};

TEST_F(ContactActivationTest, ACollisionTriggerEnablesForAnyColliderOrOnlyThoseOfItsParent) {
  // Without a required parent any collider will do. With one, the ball is not below Other, so the
  // same fall must leave the behaviour off.
  for (bool requireOther : {false, true}) {
    engine::SceneObject& p = plate();
    engine::Behaviour* b = target();
    auto* enable = p.addComponent<EnableByCollisionTrigger>();
    enable->component = b;
    engine::SceneObject& other = makeObject("Other");
    if (requireOther) enable->requireParent = &other.transform();
    p.setActive(true);
    engine::SceneObject& ball = dropBall();
    // Long enough for the ball to fall 3 units and reach the plate; the check reads the lasting
    // result, not the moment of contact.
    stepSeconds(1.5f);
    EXPECT_EQ(b->enabled(), !requireOther);
    for (engine::SceneObject* x : {&p, &b->object(), &other, &ball}) engine::destroyImmediate(x);
  }
  engine::SceneObject& p = plate();
  engine::Behaviour* b = target();
  engine::SceneObject& player = makeObject("Player");
  auto* enable = p.addComponent<EnableByCollisionTrigger>();
  enable->component = b;
  enable->requireParent = &player.transform();
  p.setActive(true);
  // The collider sits on the child, not on the player itself, so the match has to go up the
  // hierarchy.
  dropBall(&player);
  stepSeconds(1.5f);
  EXPECT_TRUE(b->enabled()) << "below the required parent";
}

TEST_F(ContactActivationTest, ObjectsOnCollisionComeOnceThroughAnAddedOneShotTrigger) {
  engine::SceneObject& p = plate();
  engine::SceneObject& reward = makeObject("Reward");
  reward.setActive(false);
  p.addComponent<EnableObjectOnCollision>()->toEnable = {&reward};
  p.setActive(true);
  // EnableObjectOnCollision adds its own TriggerEventOnCollision to the plate, and one frame gives
  // it time to do so before the trigger is looked up.
  stepFrames(1);
  auto* added = p.getComponent<TriggerEventOnCollision>();
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->fireOnlyOnce);
  dropBall();
  stepSeconds(1.5f);
  EXPECT_TRUE(reward.activeSelf());
  EXPECT_EQ(added->fireCount, 1);
}

TEST_F(ContactActivationTest, SyncWithCollisionShowsWhileTouchingAFrameLater) {
  engine::SceneObject& p = plate();
  engine::SceneObject& lit = makeObject("Lit");
  engine::SceneObject& dark = makeObject("Dark");
  lit.setActive(false);
  engine::SceneObject& o = carrier();
  auto* sync = o.addComponent<SyncEnabledStateWithCollision>();
  sync->objectToEnable = &lit;
  sync->objectToDisable = &dark;
  // The sync sits on a separate carrier and watches the plate's collider from there; the triggers
  // it needs are added to the plate.
  sync->colliders = {p.getComponent<engine::BoxCollider>()};
  o.setActive(true);
  p.setActive(true);
  EXPECT_EQ(p.getComponents<TriggerEventOnCollision>().size(), 2u);
  // A second activation must not add another pair of triggers, or each contact would be reported
  // twice.
  o.setActive(false);
  o.setActive(true);
  EXPECT_EQ(p.getComponents<TriggerEventOnCollision>().size(), 2u) << "registered once";

  dropBall();
  bool sawTouch = false;
  // Stops at the first frame in which the switch is visible; the bound of 120 frames ends the loop
  // if no contact arrives, and the assertion after it reports that.
  for (int frame = 0; frame < 120 && !sawTouch; ++frame) {
    // Read before the step, because the objects follow the state left by the previous frame. If it
    // was already true, this frame must show lit and hide dark; if it only becomes true during the
    // step, lit must still be off.
    const bool touchingBefore = sync->lastEnabledState;
    stepFrames(1);
    if (touchingBefore) {
      sawTouch = true;
      EXPECT_TRUE(lit.activeSelf());
      EXPECT_FALSE(dark.activeSelf());
    } else if (sync->lastEnabledState) {
      EXPECT_FALSE(lit.activeSelf()) << "not in the frame of the contact";
    }
  }
  ASSERT_TRUE(sawTouch);
  // Time for the ball to fall out of the plate again, after which both objects return to their
  // untouched state.
  stepSeconds(1.5f);
  EXPECT_FALSE(lit.activeSelf());
  EXPECT_TRUE(dark.activeSelf());
}

TEST_F(ContactActivationTest, KeepEnabledWhileCollidingChecksEveryPeriod) {
  // The target starts in the state expected without contact: off normally, on when reversed. Both
  // checks therefore need a real switch, one when the contact is noticed and one when it ends.
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    engine::SceneObject& p = plate();
    engine::Behaviour* b = target("Target", reverse);
    auto* keep = p.addComponent<KeepComponentEnabledWhenColliding>();
    keep->componentToEnable = b;
    keep->reverse = reverse;
    keep->monitorPeriod = 0.1f;
    p.setActive(true);
    engine::SceneObject& ball = makeObject("Ball");
    ball.addComponent<engine::SphereCollider>();
    // A kinematic body is not moved by gravity, so the contact lasts until the ball is destroyed.
    ball.addComponent<engine::Rigidbody>()->setIsKinematic(true);  // rests inside the plate
    // Spans two periods of 0.1 s, so at least one check falls after the contact has been
    // registered.
    stepSeconds(0.25f);
    EXPECT_EQ(b->enabled(), !reverse);
    // Removing the ball ends the contact without any movement; the component must notice that
    // contacts have stopped arriving.
    engine::destroyImmediate(&ball);
    stepSeconds(0.25f);
    EXPECT_EQ(b->enabled(), reverse) << "one period after the contacts stop";
    engine::destroyImmediate(&p);
    engine::destroyImmediate(&b->object());
  }
}

}  // namespace
}  // namespace vandoly
