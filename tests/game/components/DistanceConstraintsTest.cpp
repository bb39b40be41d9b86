// The bumper and the midpoint keeper (the leash has its own test).
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector.h"
#include "game/components/KeepMinimumDistanceBetweenObject.h"
#include "game/components/KeepTransformBetweenTwoTransforms.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;
using UpdateType = CameraMultiTarget::UpdateType;

// Places two objects too close or far enough apart and checks which of them the bumper moves, and
// how far. One test calls tick directly with hand-set previous positions to fix who moved; the
// other lets the world step, to see in which update phase the correction happens. All cases share
// one bumper and its pair with a minimum distance of 2, so each case sets every value it depends
// on.
class KeepMinimumDistanceTest : public engine::testing::WorldTest {
 protected:
  KeepMinimumDistanceTest() : a(makeObject("A").transform()), b(makeObject("B").transform()) {
    bumper = makeObject("Bumper").addComponent<KeepMinimumDistanceBetweenObject>();
    bumper->objectA = &a;
    bumper->objectB = &b;
    bumper->minDistance = 2.0f;
  }

  engine::Transform& a;
  engine::Transform& b;
  KeepMinimumDistanceBetweenObject* bumper = nullptr;
};

TEST_F(KeepMinimumDistanceTest, TheObjectThatGivesWayIsPushedOutOrSnappedBack) {
  // In the first four cases A moves from -3 to -1 while B stays at 0, leaving a gap of 1 where 2
  // is required. Pushing A back gives -2, pushing B away gives 1, and snapping returns A to -3.
  // Two objects at the same point offer no direction to push in, so they stay together.
  const struct {
    std::string name;
    Vec3 lastA, lastB, nowA, nowB;
    bool movedObjectMovesBack, bMovesToA, snapBack;
    Vec3 expectedA, expectedB;
  } cases[] = {
      {"A moved into B: A is pushed back", {-3, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}, true, false, false,
       {-2, 0, 0}, {0, 0, 0}},
      {"switch off: B is pushed away", {-3, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}, false, false, false,
       {-1, 0, 0}, {1, 0, 0}},
      {"B always gives way", {-3, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}, true, true, false, {-1, 0, 0},
       {1, 0, 0}},
      {"snapped back to the last tick", {-3, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}, true, false, true,
       {-3, 0, 0}, {0, 0, 0}},
      {"standing still together: B stays on A", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, true, false, false,
       {0, 0, 0}, {0, 0, 0}},
      {"far enough: nothing moves", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 3, 0}, true, false, false, {0, 0, 0},
       {0, 3, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stands in for an earlier tick: comparing these with the current positions is how the bumper
    // tells which object moved.
    bumper->lastPositionObjectA = c.lastA;
    bumper->lastPositionObjectB = c.lastB;
    bumper->movedObjectMovesBack = c.movedObjectMovesBack;
    bumper->bMovesToA = c.bMovesToA;
    bumper->snapBackToPreviousPosition = c.snapBack;
    a.setPosition(c.nowA);
    b.setPosition(c.nowB);
    bumper->tick();
    EXPECT_VEC3_NEAR(a.position(), c.expectedA);
    EXPECT_VEC3_NEAR(b.position(), c.expectedB);
    // The bumper remembers the positions it found, not the corrected ones. In the first case it
    // stores -1 for A although A ends at -2.
    EXPECT_VEC3_NEAR(bumper->lastPositionObjectA, c.nowA);
    EXPECT_VEC3_NEAR(bumper->lastPositionObjectB, c.nowB);
  }
}

TEST_F(KeepMinimumDistanceTest, CorrectsInItsPhaseAndOnlyWhileSwitchedOn) {
  const struct {
    UpdateType phase;
    bool enabled;
    bool corrects;
  } cases[] = {{UpdateType::EveryFrame, true, true},
               {UpdateType::PhysicsStep, true, true},
               {UpdateType::EndOfFrame, true, true},
               {UpdateType::AfterAnimation, true, false},
               {UpdateType::EveryFrame, false, false}};
  // AfterAnimation is not served by stepping the world, so the gap stays at 1 as it does when the
  // bumper is switched off.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    bumper->updateType = c.phase;
    bumper->setEnabled(c.enabled);
    // Resets the pair to a gap of 1, since an earlier case may have pushed it apart to 2.
    a.setPosition({0, 0, 0});
    b.setPosition({0, 0, 1});
    stepSeconds(0.05f);  // holds physics steps
    EXPECT_NEAR(engine::math::distance(a.position(), b.position()), c.corrects ? 2.0f : 1.0f, 1e-4f);
    bumper->setEnabled(true);
  }
}

using KeepTransformBetweenTest = engine::testing::WorldTest;

TEST_F(KeepTransformBetweenTest, FollowsTheMidpointWithOrWithoutItsOffset) {
  for (const bool preserveOriginalOffset : {false, true}) {
    SCOPED_TRACE(preserveOriginalOffset);
    engine::Transform& left = makeObject("Left").transform();
    engine::Transform& right = makeObject("Right").transform();
    engine::Transform& bridge = makeObject("Bridge").transform();
    left.setPosition({-2, 0, 0});
    right.setPosition({2, 0, 0});
    bridge.setPosition({0, 1, 0});
    engine::SceneObject& keeperObject = makeObject("Keeper");
    // Inactive while the fields are set, because the offset from the midpoint is measured on
    // activation.
    keeperObject.setActive(false);
    auto* keeper = keeperObject.addComponent<KeepTransformBetweenTwoTransforms>();
    keeper->target = &bridge;
    keeper->betweenA = &left;
    keeper->betweenB = &right;
    keeper->preserveOriginalOffset = preserveOriginalOffset;
    keeperObject.setActive(true);
    // The bridge at (0, 1, 0) is 1 above the midpoint (0, 0, 0). The distance is recorded whether
    // or not the offset is going to be used.
    EXPECT_NEAR(keeper->originalDistanceToAverage, 1.0f, 1e-6f);
    right.setPosition({4, 2, 0});  // the midpoint moves by (1, 1, 0)
    stepFrames(1);
    // The midpoint is now (1, 1, 0); keeping the offset of 1 along Y puts the bridge at (1, 2, 0).
    EXPECT_VEC3_NEAR(bridge.position(), preserveOriginalOffset ? Vec3(1, 2, 0) : Vec3(1, 1, 0));
  }
}

}  // namespace
}  // namespace vandoly
