// Touch planes and touch lines under a real finger: what their listeners
// hear of a drag.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/posing/TouchLine.h"
#include "tests/game/posing/PosingFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Plays finger input against one plane and records what its listeners hear: where the finger went
// down, then the reported positions with their deltas. makePlane has to come before drag(), since
// it builds the level and subscribes the recorders.
class TouchPlaneTest : public testing::PosingFixture {
 protected:
  template <typename P = TouchPlane>
  P& makePlane(const Vec3& position = Vec3(0.0f)) {
    makeLevel();
    engine::SceneObject& o = child("Plane");
    o.transform().setPosition(position);
    P* plane = o.addComponent<P>();
    open();
    stepFrames(1);  // the plane subscribes on its first start
    plane->touchToggleListeners.add({this, 1}, [this](Vec3 p, bool down) {
      if (down) downAt = p;
    });
    plane->touchMovementListeners.add({this, 2}, [this](Vec3 p, Vec3 d) {
      positions.push_back(p);
      deltas.push_back(d);
    });
    return *plane;
  }

  // A finger lands on `from`, is dragged to `to`, then nudged so that the
  // plane hears the position `to` (it projects the position before each move).
  void drag(const Vec3& from, const Vec3& to) {
    // A frame after each input lets it reach the plane on its own. The finger stays down at the
    // end, so a test that needs the lift adds touchUp itself.
    fingers().touchDown(0, pixelOf(from));
    stepFrames(1);
    fingers().touchMove(0, pixelOf(to));
    stepFrames(1);
    fingers().touchMove(0, pixelOf(to) + engine::Vec2(0.0f, 0.5f));
    stepFrames(1);
  }

  Vec3 downAt{0.0f};
  std::vector<Vec3> positions, deltas;
};

TEST_F(TouchPlaneTest, TheFirstMoveAfterTouchDownIsZeroAndDeltasAreScaledThenCapped) {
  TouchPlane& plane = makePlane();
  plane.movementScale = 2.0f;
  drag({0, 0, 0}, {3, 0, 0});
  EXPECT_VEC3_WITHIN(downAt, Vec3(0, 0, 0), 1e-3f);
  ASSERT_EQ(deltas.size(), 2u);
  EXPECT_VEC3_NEAR(deltas[0], Vec3(0.0f));
  EXPECT_VEC3_WITHIN(deltas[1], Vec3(5, 0, 0), 1e-3f);  // 6, capped at 5
  // Scale and cap act on the delta alone; the position is the finger's real place, 3 units along.
  EXPECT_VEC3_WITHIN(positions[1], Vec3(3, 0, 0), 1e-3f);
}

TEST_F(TouchPlaneTest, SmoothedPlaneSpreadsAJumpOverFramesAtItsSpeed) {
  TouchPlane& plane = makePlane();
  // At 60 frames a second, 10 units per second allow 1/6 unit per frame, so the jump of 1 takes
  // six frames and the other four of the ten report nothing.
  plane.maxMovementDistancePerSecond = 10.0f;
  fingers().touchDown(0, pixelOf({0, 0, 0}));
  stepFrames(1);
  plane.forceMove(plane.lastTouchPosition + Vec3(1, 0, 0));
  EXPECT_TRUE(deltas.empty());  // nothing from the jump itself
  stepFrames(10);
  ASSERT_EQ(deltas.size(), 6u);
  for (const Vec3& d : deltas) EXPECT_VEC3_WITHIN(d, Vec3(1.0f / 6.0f, 0, 0), 1e-4f);
  EXPECT_VEC3_WITHIN(plane.lastSmoothedTouchPosition, plane.lastTouchPosition, 1e-4f);
}

TEST_F(TouchPlaneTest, IgnoredAxisTakesThePlanesOwnCoordinate) {
  TouchPlane& plane = makePlane({0, 2, 0});
  plane.ignoreAxisY = true;
  // The finger's y runs from -1 to 1 and never reaches 2, so a reported 2 can come from the plane
  // alone.
  drag({1, -1, 0}, {2, 1, 0});
  EXPECT_FLOAT_EQ(downAt.y, 2.0f);
  for (const Vec3& p : positions) EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_NEAR(positions.back().x, 2.0f, 1e-3f);
  EXPECT_NEAR(plane.lastRawTouchPosition.y, 1.0f, 1e-3f);  // the raw hit keeps it
}

TEST_F(TouchPlaneTest, ARayThatMissesThePlaneKeepsTheLastPositionAndReportsNoMove) {
  TouchPlane& plane = makePlane({0, 0, -20});  // behind the camera
  // A recognisable value, so the checks can tell a kept position from a computed one. The
  // touch-down is still reported, with this value.
  plane.lastTouchPosition = {1, 2, 3};
  drag({0, 0, 0}, {1, 0, 0});
  EXPECT_VEC3_NEAR(downAt, Vec3(1, 2, 3));
  EXPECT_TRUE(positions.empty());
  EXPECT_VEC3_NEAR(plane.getTouchPositionOnPlane({540, 960}), Vec3(1, 2, 3));
}

TEST_F(TouchPlaneTest, ADeactivatedPlaneHearsNothingAndRejoinsAtTheEndOfTheSourcesLists) {
  TouchPlane& plane = makePlane();
  // Counted while the plane is subscribed, so the one entry missing after deactivation is the
  // plane's own.
  const size_t before = input->touchToggleListeners.size();
  plane.object().setActive(false);
  EXPECT_EQ(input->touchToggleListeners.size(), before - 1);
  drag({0, 0, 0}, {1, 0, 0});
  EXPECT_TRUE(positions.empty());
  plane.object().setActive(true);
  EXPECT_EQ(input->touchToggleListeners.size(), before);
}

TEST_F(TouchPlaneTest, AnOffsetAimsTheProjectionAtAnObjectAndKeepsTheDeltasContinuous) {
  TouchPlane& plane = makePlane();
  engine::SceneObject& target = child("Target");
  target.transform().setPosition({2, 1, 0});
  fingers().touchDown(0, pixelOf({0, 0, 0}));
  stepFrames(1);
  // Set while the finger is down, because the next touch-down clears it. Finger and object are (2,
  // 1, 0) apart; if that entered the deltas, the moves would report a jump on top of the finger's
  // one unit.
  plane.setOffset(target.transform());
  EXPECT_VEC3_WITHIN(plane.lastRawTouchPosition, Vec3(2, 1, 0), 1e-3f);
  fingers().touchMove(0, pixelOf({1, 0, 0}));
  stepFrames(1);
  fingers().touchMove(0, pixelOf({1, 0.001f, 0}));
  stepFrames(1);
  ASSERT_EQ(deltas.size(), 2u);
  EXPECT_VEC3_WITHIN(deltas[0], Vec3(0.0f), 1e-4f);
  EXPECT_VEC3_WITHIN(deltas[1], Vec3(1, 0, 0), 1e-3f);
  EXPECT_VEC3_WITHIN(plane.lastRawTouchPosition, Vec3(3, 1, 0), 1e-3f);  // the object's point, shifted by the finger

  fingers().touchUp(0);
  stepFrames(1);
  fingers().touchDown(0, pixelOf({0, 0, 0}));
  stepFrames(1);
  EXPECT_VEC3_NEAR(plane.startTouchWorldPositionOffset, Vec3(0.0f));  // cleared by the next touch-down
}

struct LineCase {
  const char* name;
  float length;
  bool avoidGoingBeyondLineStart;
  Vec3 fingerDrag;
  Vec3 reportedDrag;  // from where the finger went down
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class TouchLineTest : public TouchPlaneTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(TouchLineTest, HoldsTheFingerToTheLine) {
  const LineCase& c = GetParam();
  const Vec3 start{-2, 1, 0};
  TouchLine& line = makePlane<TouchLine>(start);
  line.length = c.length;
  line.avoidGoingBeyondLineStart = c.avoidGoingBeyondLineStart;
  engine::SceneObject& controlPoint = child("Control Point");
  controlPoint.transform().setPosition(start);
  line.controlPoint = &controlPoint.transform();

  drag(start, start + c.fingerDrag);
  ASSERT_FALSE(positions.empty());
  EXPECT_VEC3_WITHIN(positions.back() - line.touchStartWorldPosition, c.reportedDrag, 2e-3f);
  // The offset lasts for one touch: it holds the start position while the finger is down, and the
  // lift returns it to zero.
  EXPECT_VEC3_NEAR(line.positionOffsetForSnappingEnds, start);
  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_VEC3_NEAR(line.positionOffsetForSnappingEnds, Vec3(0.0f));
}

// Past a soft limit the extra distance counts for 0.3: a drag of 3 on a line of 2 goes 1 over and
// reports 2.3. The overshoot is capped, so 8 gives 3.2 and not 3.8. Sideways movement shrinks by
// the same factor. With a length of 2 the start limits nothing until avoidGoingBeyondLineStart
// makes it soft; with a length of 0 and the flag set, the finger is stopped dead there.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchLineTest,
    ::testing::Values(LineCase{"within", 2, false, {1, 0, 0}, {1, 0, 0}},
                      LineCase{"softFarEnd", 2, false, {3, 0, 0}, {2.3f, 0, 0}},
                      LineCase{"softFarEndCapped", 2, false, {8, 0, 0}, {3.2f, 0, 0}},
                      LineCase{"sideways", 2, false, {0, 1, 0}, {0, 0.3f, 0}},
                      LineCase{"behindAFreeStart", 2, false, {-1, 0, 0}, {-1, 0, 0}},
                      LineCase{"softStart", 2, true, {-1, 0, 0}, {-0.3f, 0, 0}},
                      LineCase{"hardStart", 0, true, {-1.5f, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchPlaneTest, SnapToLineStopsAtTheEndsItHas) {
  TouchLine& line = makePlane<TouchLine>({1, 0, 0});
  line.transform().setRotation(engine::math::fromEuler(0, 0, 90));  // the line runs along +y
  // With the start at y = 0 the length becomes 3. Snapping then puts x on the line and clamps y =
  // 7 to 3, but lets y = -2 through, as the start is open until avoidCrossingLineStart() closes
  // it.
  line.setLineEnd({1, 3, 0});
  EXPECT_FLOAT_EQ(line.length, 3.0f);
  EXPECT_VEC3_WITHIN(line.snapToLine({5, 2, 0}), Vec3(1, 2, 0), 1e-5f);
  EXPECT_VEC3_WITHIN(line.snapToLine({0, 7, 0}), Vec3(1, 3, 0), 1e-5f);
  EXPECT_VEC3_WITHIN(line.snapToLine({0, -2, 0}), Vec3(1, -2, 0), 1e-5f);
  line.avoidCrossingLineStart();
  EXPECT_VEC3_WITHIN(line.snapToLine({0, -2, 0}), Vec3(1, 0, 0), 1e-5f);
}

}  // namespace
}  // namespace vandoly
