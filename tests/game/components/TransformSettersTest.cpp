// The one-shot transform setters and the synchroniser: when each acts, what
// it writes, and what a misconfigured one leaves alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "game/components/AssignLayer.h"
#include "game/components/SetGrandparentAsParent.h"
#include "game/components/SetGravity.h"
#include "game/components/ScriptableTransform.h"
#include "game/components/SetLevelParent.h"
#include "game/components/SetParent.h"
#include "game/components/SetPosition.h"
#include "game/components/SetSceneParent.h"
#include "game/components/SetTransformScale.h"
#include "game/components/SetTransformation.h"
#include "game/flow/Level.h"
#include "game/components/SyncTransforms.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;
using engine::math::fromEuler;

// Puts setter components into a small simulated world, lets them act, and compares the transforms,
// parents, layers and gravity they leave with worked values. Where a setter reads its fields on
// activation, the test makes it dormant, fills the fields and then calls activate(), so no
// half-configured setter ever runs. Effects that are deferred or spread over time are checked
// after stepFrames or stepSeconds has moved the world on. Table-driven tests run their cases in
// one world, so objects from earlier passes stay alive and anything shared between passes carries
// its state forward.
class TransformSettersTest : public engine::testing::WorldTest {
 protected:
  // Gravity belongs to the physics engine and not to a world, so a test that changed it would
  // otherwise hand its value to the next one.
  ~TransformSettersTest() override { engine::Physics::restoreDefaults(); }
};

TEST_F(TransformSettersTest, SyncTransformsCopiesInItsPhaseOrOnlyWhenTicked) {
  const struct {
    engine::UpdateType updateType;
    // False means the component leaves the target alone until tick() is called by hand; Fixed
    // belongs to that group together with Manual.
    bool copiesByItself;
  } cases[] = {{engine::UpdateType::Normal, true},
               {engine::UpdateType::Late, true},
               {engine::UpdateType::Fixed, false},
               {engine::UpdateType::Manual, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.updateType));
    // The turned parent makes the world rotation of "From" differ from its local one, so copying
    // the wrong one of the two would show in the rotation check.
    auto& parent = makeObject("Turned");
    parent.transform().setRotation(fromEuler(0, 90, 0));
    engine::Transform& from = makeObject("From", &parent).transform();
    engine::Transform& to = makeObject("To").transform();
    from.setPosition({1, 0, 0});
    to.setPosition({0, 0, 2});
    auto& sync = dormant<SyncTransforms>("Sync");
    sync.from = &from;
    sync.to = &to;
    sync.maintainOriginalOffset = true;
    sync.updateType = c.updateType;
    activate(sync);
    // The offset is target minus source at this moment: (0, 0, 2) - (1, 0, 0) = (-1, 0, 2). The
    // source must therefore not move before this frame.
    stepFrames(1);  // starts: the offset is taken here, once

    from.setPosition({5, 0, 0});
    from.setLocalRotation(fromEuler(0, 0, 30));
    from.setLocalScale({2, 3, 4});
    // The physics steps inside this time matter for the Fixed case, which must still not have
    // copied after them.
    stepSeconds(0.1f);  // several physics steps too
    // New source position plus the kept offset: (5, 0, 0) + (-1, 0, 2) = (4, 0, 2).
    const Vec3 copied(4, 0, 2);
    if (c.copiesByItself) {
      EXPECT_VEC3_NEAR(to.position(), copied);
    } else {
      EXPECT_VEC3_NEAR(to.position(), Vec3(0, 0, 2)) << "nothing until tick";
      sync.tick();
    }
    EXPECT_VEC3_NEAR(to.position(), copied) << "the offset measured at start is kept";
    EXPECT_ROT_NEAR(to.rotation(), from.rotation()) << "world rotation";
    EXPECT_VEC3_NEAR(to.localScale(), Vec3(2, 3, 4)) << "local scale";

    sync.object().setActive(false);
    sync.object().setActive(true);
    stepFrames(1);
    EXPECT_VEC3_NEAR(sync.originalPositionOffset, Vec3(-1, 0, 2)) << "not measured again on activation";
  }
}

TEST_F(TransformSettersTest, SetParentKeepsTheWorldPlacementOrTheLocalPosition) {
  for (const bool keepSameLocalPosition : {false, true}) {
    SCOPED_TRACE(keepSameLocalPosition);
    engine::Transform& parent = makeObject("Cart").transform();
    parent.setPosition({10, 0, 0});
    engine::SceneObject& dog = makeObject("Dog");
    dog.transform().setPosition({1, 2, 3});
    // Starts inactive so that the activeSelf check at the end can only pass if the setter switched
    // the child on.
    dog.setActive(false);
    auto& setter = dormant<SetParent>("SetParent");
    setter.parent = &parent;
    setter.child = &dog.transform();
    setter.keepSameLocalPosition = keepSameLocalPosition;
    setter.enableSceneObjectWhenMoved = true;
    activate(setter);
    EXPECT_EQ(dog.transform().parent(), &parent);
    // Keeping the local position carries (1, 2, 3) over as an offset from the cart at (10, 0, 0),
    // giving (11, 2, 3) in the world. Otherwise the world position stays and the local one is
    // recomputed.
    EXPECT_VEC3_NEAR(dog.transform().position(), keepSameLocalPosition ? Vec3(11, 2, 3) : Vec3(1, 2, 3));
    EXPECT_TRUE(dog.activeSelf());
  }
}

TEST_F(TransformSettersTest, SetParentCanWaitForTheEndOfTheFrame) {
  engine::Transform& parent = makeObject("Cart").transform();
  engine::Transform& dog = makeObject("Dog").transform();
  auto& setter = dormant<SetParent>("SetParent");
  setter.parent = &parent;
  setter.child = &dog;
  setter.waitForEndOfFrame = true;
  activate(setter);
  // Activation alone must not reparent while the wait is on; the change shows after the next
  // frame.
  EXPECT_EQ(dog.parent(), nullptr);
  stepFrames(1);
  EXPECT_EQ(dog.parent(), &parent);

  setter.parent = nullptr;
  setter.setParent();
  EXPECT_EQ(dog.parent(), &parent) << "without a parent nothing changes";
}

// The chain is A > B > C > D and D is the one moved. A count of 1 climbs two levels to B, and 2
// climbs three to A. A count of 0 lands on the present parent C, 3 runs past the root and -1 is no
// valid climb, so in those cases D stays under C.
TEST_F(TransformSettersTest, SetGrandparentAsParentGoesGrandCountPlusOneUpOrNowhere) {
  const struct {
    int grandCount;
    const char* expectedParent;
  } cases[] = {{1, "B"}, {0, "C"}, {2, "A"}, {3, "C"}, {-1, "C"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grandCount);
    auto& a = makeObject("A");
    auto& b = makeObject("B", &a);
    auto& cc = makeObject("C", &b);
    auto& d = makeObject("D", &cc);
    a.transform().setPosition({1, 0, 0});
    // The rotation and the offsets give D a different local placement under each ancestor, so the
    // world position holds only if the move recomputes the local one.
    b.transform().setLocalRotation(fromEuler(0, 90, 0));
    cc.transform().setLocalPosition({0, 2, 0});
    d.transform().setLocalPosition({0, 0, 3});
    const Vec3 world = d.transform().position();
    auto& setter = dormant<SetGrandparentAsParent>("Setter");
    setter.optionalTransform = &d.transform();
    setter.grandCount = c.grandCount;
    activate(setter);
    // Stops the test here if D ended up without a parent, since the next line dereferences it.
    ASSERT_NE(d.transform().parent(), nullptr);
    EXPECT_EQ(d.transform().parent()->object().name(), c.expectedParent);
    EXPECT_VEC3_NEAR(d.transform().position(), world);
  }
}

TEST_F(TransformSettersTest, ScriptableTransformSettersAsContentCallsThem) {
  auto& item = makeObject("Item");
  item.transform().setPosition({1, 2, 3});
  item.transform().setLocalScale({1, 1, 1});
  auto* scripted = item.addComponent<ScriptableTransform>();
  const engine::TypeInfo& type = engine::TypeRegistry::instance().get("ScriptableTransform");
  // The calls build on one another, so their order is part of the expected values: scale y goes 1,
  // 2, then 2.5 after adding 0.5, and setScale puts all axes at 3. Position y goes from 2 to 5,
  // then to 4 after adding -1.
  const struct {
    const char* operation;
    float argument;
    Vec3 scale;
    Vec3 position;
  } calls[] = {{"setScaleY", 2, {1, 2, 1}, {1, 2, 3}},
               {"addScale", 0.5f, {1.5f, 2.5f, 1.5f}, {1, 2, 3}},
               {"setScale", 3, {3, 3, 3}, {1, 2, 3}},
               {"setPositionY", 5, {3, 3, 3}, {1, 5, 3}},
               {"addPositionY", -1, {3, 3, 3}, {1, 4, 3}}};
  for (const auto& c : calls) {
    SCOPED_TRACE(c.operation);
    // The operation is found by its name as text and takes a single float, so renaming a setter
    // breaks this lookup at run time and not at compile time.
    type.findOperation(c.operation)->call(*scripted, engine::OperationArgument{c.argument});
    EXPECT_VEC3_NEAR(item.transform().localScale(), c.scale);
    EXPECT_VEC3_NEAR(item.transform().position(), c.position);
  }
}

TEST_F(TransformSettersTest, PlacementSettersActOnActivation) {
  auto& holder = makeObject("Holder");
  holder.transform().setPosition({10, 0, 0});
  engine::Transform& moved = makeObject("Moved", &holder).transform();
  for (const bool localSpace : {false, true}) {
    SCOPED_TRACE(localSpace);
    auto& setter = dormant<SetPosition>("Spot");
    // SetPosition has no position field here: the place it hands to the target is that of its own
    // transform.
    setter.transform().setPosition({1, 2, 3});
    setter.targetTransform = &moved;
    setter.localSpace = localSpace;
    activate(setter);
    // The holder sits at x = 10, so the two modes differ: world mode puts the target at x = 1,
    // local mode at x = 11 in the world.
    EXPECT_VEC3_NEAR(localSpace ? moved.localPosition() : moved.position(), Vec3(1, 2, 3));
  }

  auto& scaler = dormant<SetTransformScale>("Scaler");
  scaler.target = &moved;
  scaler.scale = {2, 2, 2};
  activate(scaler);
  EXPECT_VEC3_NEAR(moved.localScale(), Vec3(2, 2, 2));

  auto& source = makeObject("Source");
  source.transform().setPosition({0, 5, 0});
  source.transform().setRotation(fromEuler(0, 90, 0));
  source.transform().setLocalScale({3, 3, 3});
  for (const float duration : {0.0f, 0.5f}) {
    SCOPED_TRACE(duration);
    // Moves the target away again, or the second duration would start at its goal and the "under
    // way" check would fail.
    moved.setPosition({0, 0, 0});
    auto& transformation = dormant<SetTransformation>("Transformation");
    transformation.target = &moved;
    transformation.optionalTransform = &source.transform();
    // The source has scale 3 and the target 2 from the scaler above, so a scale copied by mistake
    // would be visible.
    transformation.scale = false;
    transformation.animationDuration = duration;
    activate(transformation);
    stepFrames(1);
    // With a duration of 0 the target must be in place after one frame; with 0.5 it must still be
    // short of y = 5 and arrive once the duration has passed.
    if (duration > 0.0f) {
      EXPECT_LT(moved.position().y, 5.0f) << "under way";
      stepSeconds(duration);
    }
    EXPECT_VEC3_NEAR(moved.position(), Vec3(0, 5, 0));
    EXPECT_ROT_NEAR(moved.rotation(), fromEuler(0, 90, 0));
    EXPECT_VEC3_NEAR(moved.localScale(), Vec3(2, 2, 2)) << "its scale switch is off";
  }
}

TEST_F(TransformSettersTest, LevelParentsMoveIntoAndOutOfTheLevel) {
  auto& world = makeObject("World");
  auto& levelObject = makeObject("Level", &world);
  levelObject.addComponent<Level>();
  auto& room = makeObject("Room", &levelObject);
  auto& lamp = makeObject("Lamp", &room);
  lamp.transform().setPosition({1, 1, 1});

  // The object is active when the component is added, so the setter runs at once, before a child
  // can be assigned, and moves its own transform from the room to the level.
  auto& intoLevel = *makeObject("ToLevel", &room).addComponent<SetLevelParent>();
  EXPECT_EQ(intoLevel.transform().parent(), &levelObject.transform()) << "its own transform when no child is given";
  intoLevel.child = &lamp.transform();
  intoLevel.setLevelParent();
  EXPECT_EQ(lamp.transform().parent(), &levelObject.transform());
  EXPECT_VEC3_NEAR(lamp.transform().position(), Vec3(1, 1, 1));

  engine::SceneObject& leaving = makeObject("Leaving", &room);
  leaving.addComponent<SetSceneParent>();
  // The new parent is the parent of the level object, which takes "Leaving" out of the level while
  // keeping it under "World".
  EXPECT_EQ(leaving.transform().parent(), &world.transform());

  engine::SceneObject& outside = makeObject("Outside");
  outside.addComponent<SetSceneParent>();
  EXPECT_EQ(outside.transform().parent(), nullptr) << "outside a level nothing happens";
}

TEST_F(TransformSettersTest, SetGravityRestoresAtOnceOnlyWithItsFlag) {
  const Vec3 original = engine::Physics::gravity();
  const Vec3 moon(0, -1.6f, 0);
  for (const bool restoreOnDisable : {true, false}) {
    SCOPED_TRACE(restoreOnDisable);
    engine::Physics::restoreDefaults();
    auto& setter = dormant<SetGravity>("Gravity");
    setter.targetGravity = moon;
    setter.duration = 1.0f;
    setter.restoreOnDisable = restoreOnDisable;
    activate(setter);
    // The gravity to go back to is recorded on activation, before the tween has changed anything.
    EXPECT_VEC3_NEAR(setter.originalGravity, original);
    stepSeconds(0.5f);
    // Half way through the one-second tween the value must lie strictly between start and target,
    // so the disable below interrupts a running tween.
    EXPECT_GT(engine::Physics::gravity().y, original.y);
    EXPECT_LT(engine::Physics::gravity().y, moon.y);
    setter.setEnabled(false);
    if (restoreOnDisable) {
      EXPECT_VEC3_NEAR(engine::Physics::gravity(), original);
      EXPECT_FALSE(setter.tween.isActive());
      // Long enough for a tween that was still alive to reach the moon value and overwrite the
      // restored gravity.
      stepSeconds(1.0f);
      EXPECT_VEC3_NEAR(engine::Physics::gravity(), original) << "the tween was killed";
    } else {
      stepSeconds(1.0f);
      EXPECT_VEC3_NEAR(engine::Physics::gravity(), moon) << "the tween ran on";
    }
  }
}

TEST_F(TransformSettersTest, AssignLayerPutsTheMasksLowestLayerOnTheWholeTree) {
  // The lowest set bit wins: bits 4 and 6 give layer 4. The last case sets the sign bit, so the
  // mask is a negative int that must still yield 31.
  const struct {
    int mask;
    int expectedLayer;
  } cases[] = {{1 << 5, 5}, {(1 << 4) | (1 << 6), 4}, {1, 0}, {static_cast<int>(1u << 31), 31}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    auto& assign = dormant<AssignLayer>("Crate");
    // A child made before activation shows that the layer reaches descendants as well as the
    // object itself.
    engine::SceneObject& part = makeObject("Lid", &assign.object());
    assign.layer = engine::LayerMask(c.mask);
    activate(assign);
    EXPECT_EQ(assign.object().layer(), c.expectedLayer);
    EXPECT_EQ(part.layer(), c.expectedLayer);
  }
}

TEST_F(TransformSettersTest, AnEmptyLayerMaskIsLoggedWithTheObjectAndChangesNothing) {
  auto& level = makeObject("Level");
  engine::SceneObject& crate = makeObject("Crate", &level);
  crate.setLayer(3);
  // Inactive while the component is added, so the empty mask is in place before the component acts
  // for the first time.
  crate.setActive(false);
  auto* assign = crate.addComponent<AssignLayer>();
  assign->layer = engine::LayerMask(0);
  crate.setActive(true);
  EXPECT_EQ(crate.layer(), 3);
  EXPECT_TRUE(log.contains("AssignLayer on Level/Crate: the layer mask holds no layer, so no layer was assigned"));
  // A single entry proves that the problem is reported once and that nothing else was logged on
  // the way.
  EXPECT_EQ(log.entries().size(), 1u);
}

}  // namespace
}  // namespace vandoly
