// The leash between two objects: which one gives way, and in which tick
// phases it corrects at all.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector.h"
#include "game/components/LimitDistanceBetweenObjects.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;
using UpdateType = CameraMultiTarget::UpdateType;

// Two objects on a leash of 2 units. The constructor wires both ends, and the tests either call
// `tick` directly or let a frame run it.
class LimitDistanceBetweenObjectsTest : public engine::testing::WorldTest {
 protected:
  LimitDistanceBetweenObjectsTest()
      : a(makeObject("A").transform()), b(makeObject("B").transform()) {
    limit = makeObject("Limit").addComponent<LimitDistanceBetweenObjects>();
    limit->objectA = &a;
    limit->objectB = &b;
    limit->maxDistance = 2.0f;
  }

  engine::Transform& a;
  engine::Transform& b;
  LimitDistanceBetweenObjects* limit = nullptr;
};

// One tick of the leash: the mover is told by comparing the last positions with the present ones,
// and the two switches decide who gives way.
struct GiveWayCase {
  std::string name;
  Vec3 lastA, lastB;  // positions read at the previous tick
  Vec3 nowA, nowB;
  bool leadingObjectMovesBackToFollowed;
  bool bMovesToA;
  Vec3 expectedA, expectedB;
};

// The distances show who was moved. With A dragged from 0 to -4 and B at 1, the gap is 5: pulling
// A back puts it at 1 - 2 = -1, while moving B puts it at -4 + 2 = -2. In the tie rows both move
// by 1 in y, so neither leads.
const GiveWayCase kGiveWayCases[] = {
    {"standing still apart: B comes to A", {0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {5, 0, 0}, true, false, {0, 0, 0}, {2, 0, 0}},
    {"A dragged away: the leader is pulled back", {0, 0, 0}, {1, 0, 0}, {-4, 0, 0}, {1, 0, 0}, true, false,
     {-1, 0, 0}, {1, 0, 0}},
    {"A dragged away, switch off: B follows", {0, 0, 0}, {1, 0, 0}, {-4, 0, 0}, {1, 0, 0}, false, false, {-4, 0, 0},
     {-2, 0, 0}},
    {"B always gives way", {0, 0, 0}, {1, 0, 0}, {-4, 0, 0}, {1, 0, 0}, true, true, {-4, 0, 0}, {-2, 0, 0}},
    {"a tie moves B", {0, 0, 0}, {3, 0, 0}, {0, 1, 0}, {3, 1, 0}, true, false, {0, 1, 0}, {2, 1, 0}},
    {"a tie moves B, switch off", {0, 0, 0}, {3, 0, 0}, {0, 1, 0}, {3, 1, 0}, false, false, {0, 1, 0}, {2, 1, 0}},
    {"within reach: nothing moves", {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 2.5f, 0}, true, false, {0, 1, 0}, {0, 2.5f, 0}},
};

TEST_F(LimitDistanceBetweenObjectsTest, TheObjectThatGivesWayIsPutBackAtTheMaximumDistance) {
  for (const GiveWayCase& c : kGiveWayCases) {
    SCOPED_TRACE(c.name);
    // Written by hand in place of an earlier tick, so a row does not depend on the positions the
    // previous row left behind.
    limit->lastPositionObjectA = c.lastA;
    limit->lastPositionObjectB = c.lastB;
    limit->leadingObjectMovesBackToFollowed = c.leadingObjectMovesBackToFollowed;
    limit->bMovesToA = c.bMovesToA;
    a.setPosition(c.nowA);
    b.setPosition(c.nowB);
    limit->tick();
    EXPECT_VEC3_NEAR(a.position(), c.expectedA);
    EXPECT_VEC3_NEAR(b.position(), c.expectedB);
    // The positions read before the correction are what the next tick compares with.
    EXPECT_VEC3_NEAR(limit->lastPositionObjectA, c.nowA);
    EXPECT_VEC3_NEAR(limit->lastPositionObjectB, c.nowB);
  }
}

// Here the tick comes from the frame loop and not from the test, so `updateType` decides whether
// it corrects. Checking the distance alone leaves open which object gave way.
TEST_F(LimitDistanceBetweenObjectsTest, CorrectsOnlyInTheEveryFrameAndEndOfFramePhases) {
  const struct {
    UpdateType phase;
    bool corrects;
  } cases[] = {{UpdateType::EveryFrame, true},
               {UpdateType::EndOfFrame, true},
               {UpdateType::PhysicsStep, false},
               {UpdateType::AfterAnimation, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    limit->updateType = c.phase;
    a.setPosition({0, 0, 0});
    // Pulled apart again for each phase, since a correcting phase leaves the two at 2 units.
    b.setPosition({0, 0, 5});
    stepFrames(1);
    EXPECT_NEAR(engine::math::distance(a.position(), b.position()), c.corrects ? 2.0f : 5.0f, 1e-4f);
  }
}

// A null end makes the tick do nothing: A keeps the place it was given, although the leash is
// still 2 long.
TEST_F(LimitDistanceBetweenObjectsTest, WithoutBothObjectsNothingHappens) {
  limit->objectB = nullptr;
  a.setPosition({9, 0, 0});
  limit->tick();
  EXPECT_VEC3_NEAR(a.position(), Vec3(9, 0, 0));
}

}  // namespace
}  // namespace vandoly
