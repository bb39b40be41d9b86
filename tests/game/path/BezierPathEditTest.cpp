// The edit rules of Bezier paths: moving points, adding, splitting and
// deleting segments, closing and opening, and re-projection between spaces.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/path/BezierPath.h"
#include "game/path/CubicBezier.h"
#include "tests/game/path/PathTestSupport.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;
using engine::math::normalized;
using testing::EventCounter;
using testing::expectPoints;

// Three anchors on x with controls off the axis, in a given mode.
BezierPath threeAnchors(ControlMode mode) {
  // Starts from an empty path and fills the fields directly, so no setter moves a control or
  // raises an event on the way.
  BezierPath path;
  // Anchors are points 0, 3 and 6. The controls around point 3 lie opposite each other at equal
  // distance, which satisfies Aligned and Mirrored alike, so the given mode has nothing to correct
  // at the start.
  path.points = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, -1, 0}, {5, 0, 0}, {6, 0, 0}};
  path.anchorTimeWeights = {1, 1, 1};
  path.perAnchorNormalsAngle = {0, 0, 0};
  path.perAnchorRotation = {Vec3(0.0f), Vec3(0.0f), Vec3(0.0f)};
  path.controlMode = mode;
  return path;
}

// ---------------------------------------------------------------- MovePoint

TEST(BezierPathMovePoint, ControlModeRules) {
  // The distance from the middle anchor to each of its controls, for example from (3, 0, 0) to (2,
  // 1, 0).
  const float root2 = std::sqrt(2.0f);
  struct Case {
    std::string label;
    ControlMode mode;
    bool closed;
    int index;
    Vec3 target;
    std::vector<Vec3> expected;
  };
  // When control 4 moves to (5, 0, 0) its partner turns to the opposite side of anchor 3. Aligned
  // keeps the partner's own distance, giving x = 3 - root2; Mirrored takes over the new distance
  // 2, giving x = 1.
  const std::vector<Case> cases = {
      {"aligned anchor takes both controls along", ControlMode::Aligned, false, 3, {3, 2, 0},
       {{0, 0, 0}, {1, 0, 0}, {2, 3, 0}, {3, 2, 0}, {4, 1, 0}, {5, 0, 0}, {6, 0, 0}}},
      {"aligned leaving control keeps the partner's distance", ControlMode::Aligned, false, 4, {5, 0, 0},
       {{0, 0, 0}, {1, 0, 0}, {3 - root2, 0, 0}, {3, 0, 0}, {5, 0, 0}, {5, 0, 0}, {6, 0, 0}}},
      {"aligned arriving control keeps the partner's distance", ControlMode::Aligned, false, 2, {2, 0, 0},
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3 + root2, 0, 0}, {5, 0, 0}, {6, 0, 0}}},
      {"mirrored control mirrors the distance", ControlMode::Mirrored, false, 4, {5, 0, 0},
       {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {5, 0, 0}, {6, 0, 0}}},
      {"free control moves alone", ControlMode::Free, false, 4, {5, 0, 0},
       {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {5, 0, 0}, {5, 0, 0}, {6, 0, 0}}},
      {"first control of an open path has no partner", ControlMode::Aligned, false, 1, {0, 1, 0},
       {{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, -1, 0}, {5, 0, 0}, {6, 0, 0}}},
      {"first control of a closed path turns the last one", ControlMode::Aligned, true, 1, {0, 1, 0},
       {{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, -1, 0}, {5, 0, 0}, {6, 0, 0}, {9, 0, 0}, {0, -3, 0}}},
      {"first anchor of a closed path takes the last control along", ControlMode::Aligned, true, 0, {0, 1, 0},
       {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, -1, 0}, {5, 0, 0}, {6, 0, 0}, {9, 0, 0}, {-3, 1, 0}}},
  };
  for (const Case& c : cases) {
    BezierPath path = threeAnchors(c.mode);
    // For the closed rows this appends points 7 and 8 at (9, 0, 0) and (-3, 0, 0): the end anchors
    // are 6 apart, and half of that is 3. Point 8 is then the partner of point 1, so it swings to
    // (0, -3, 0) when point 1 goes to (0, 1, 0).
    path.setIsClosed(c.closed);
    // Attached after closing, so that only the event of the move is counted. Taking partners along
    // must not add more.
    EventCounter modified(path.OnModified);
    path.MovePoint(c.index, c.target);
    expectPoints(path, c.expected, c.label);
    EXPECT_EQ(modified.count, 1) << c.label;
  }
}

TEST(BezierPathMovePoint, AutomaticControlDoesNotMove) {
  BezierPath path(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  const std::vector<Vec3> before = path.points;
  EventCounter modified(path.OnModified);
  // In Automatic mode controls follow from the anchors, so a direct move is ignored and reports
  // nothing.
  path.MovePoint(2, Vec3(9, 9, 9));
  EXPECT_EQ(path.points, before);
  EXPECT_EQ(modified.count, 0);
}

TEST(BezierPathMovePoint, AutomaticAnchorReplacesControls) {
  BezierPath moved(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  // Takes the index of the anchor, not of the point: anchor 1 is point 3. The result must match a
  // path built from the moved anchors, which shows that no control keeps an old position.
  moved.MoveAnchorPoint(1, Vec3(5, -1, 0));
  const BezierPath built(std::vector<Vec3>{{0, 0, 0}, {5, -1, 0}, {4, 4, 0}});
  expectPoints(moved, built.points);
}

TEST(BezierPathMovePoint, SuppressedMoveDoesNotNotify) {
  BezierPath path = threeAnchors(ControlMode::Aligned);
  EventCounter modified(path.OnModified);
  // The last argument holds back the event only. The point still moves, as reading point 5 at the
  // end confirms.
  path.MovePoint(3, Vec3(3, 1, 0), true);
  path.SetPoint(5, Vec3(5, 1, 0), true);
  EXPECT_EQ(modified.count, 0);
  EXPECT_VEC3_NEAR(path[5], Vec3(5, 1, 0));
}

TEST(BezierPathMovePoint, SnapLocksCoordinatesToThePreviousAnchor) {
  BezierPath path = threeAnchors(ControlMode::Free);
  // A 1 locks that coordinate. Here x is locked, so point 3 takes x = 0 from point 0 and keeps the
  // requested y and z.
  path.setSnapVector(3, Vec3(1, 0, 0));
  path.MovePoint(3, Vec3(5, 5, 5));
  EXPECT_VEC3_NEAR(path[3], Vec3(0, 5, 5));
  // The controls of that anchor's group snap to point i - 3 as well.
  path.MovePoint(4, Vec3(7, 7, 7));
  // Point 4 - 3 = 1 still lies at x = 1, which is where this control gets its x from.
  EXPECT_VEC3_NEAR(path[4], Vec3(1, 7, 7));
  // The first anchor never snaps.
  path.setSnapVector(0, Vec3(1, 1, 1));
  path.MovePoint(0, Vec3(-1, -1, -1));
  EXPECT_VEC3_NEAR(path[0], Vec3(-1, -1, -1));
}

TEST(BezierPathMovePoint, FlatSpaceDropsTheOffPlaneCoordinate) {
  BezierPath flatXY = threeAnchors(ControlMode::Free);
  // Set as a field, not with setSpace, so the points are not re-projected beforehand and the
  // result shows the rule of the move alone.
  flatXY.space = PathSpace::xy;
  flatXY.MovePoint(3, Vec3(3, 2, 7));
  EXPECT_VEC3_NEAR(flatXY[3], Vec3(3, 2, 0));
  BezierPath flatXZ = threeAnchors(ControlMode::Free);
  flatXZ.space = PathSpace::xz;
  flatXZ.MovePoint(3, Vec3(3, 2, 7));
  EXPECT_VEC3_NEAR(flatXZ[3], Vec3(3, 0, 7));
}

TEST(BezierPathSnapVectors, ReadByAnchorGroup) {
  BezierPath path;
  path.setSnapVector(0, Vec3(1, 0, 0));
  path.setSnapVector(3, Vec3(0, 1, 0));
  // Vectors are stored by point index, and the list grows just far enough to hold index 3.
  EXPECT_EQ(path.snapVectors.size(), 4u);
  // An index is rounded down to its anchor: 2 reads entry 0 and 4 reads entry 3. Index 7 leads to
  // entry 6, past the end of the list, and reads as zero.
  EXPECT_VEC3_NEAR(path.getSnapVector(2), Vec3(1, 0, 0));
  EXPECT_VEC3_NEAR(path.getSnapVector(4), Vec3(0, 1, 0));
  EXPECT_VEC3_NEAR(path.getSnapVector(7), Vec3(0.0f));
}

// ---------------------------------------------------------------- adding segments

TEST(BezierPathAddSegment, ToEnd) {
  // The new leaving control continues the line from (1, -0.5, 0) through the last anchor (2, 0,
  // 0), at half the distance to the new anchor: (6 - 2) / 2 = 2.
  const Vec3 alignedOffset = normalized(Vec3(1, 0.5f, 0)) * 2.0f;
  struct Case {
    ControlMode mode;
    Vec3 leaving;
  };
  // Free uses the Aligned placement for the new control. Mirrored instead reflects the old control
  // through the anchor: 2 * (2, 0, 0) - (1, -0.5, 0) = (3, 0.5, 0).
  for (const Case& c :
       {Case{ControlMode::Aligned, Vec3(2, 0, 0) + alignedOffset}, Case{ControlMode::Mirrored, Vec3(3, 0.5f, 0)},
        Case{ControlMode::Free, Vec3(2, 0, 0) + alignedOffset}}) {
    BezierPath path(Vec3(0.0f));
    path.controlMode = c.mode;
    // The two anchors get different values, so the checks can tell which one the new anchor
    // copied. Angle and rotation come from the old last anchor; the weight does not, it starts at
    // 1.
    path.perAnchorNormalsAngle = {10, 30};
    path.anchorTimeWeights = {1, 2};
    path.perAnchorRotation = {Vec3(0.0f), Vec3(0, 45, 0)};
    path.setSnapVector(0, Vec3(1, 0, 0));
    EventCounter modified(path.OnModified);

    path.AddSegmentToEnd(Vec3(6, 0, 0));
    // The control arriving at the new anchor lies half way between that anchor and the leaving
    // control.
    const Vec3 arriving = (Vec3(6, 0, 0) + c.leaving) * 0.5f;
    expectPoints(path, {{-2, 0, 0}, {-1, 0.5f, 0}, {1, -0.5f, 0}, {2, 0, 0}, c.leaving, arriving, {6, 0, 0}});
    EXPECT_EQ(path.perAnchorNormalsAngle, (std::vector<float>{10, 30, 30}));
    EXPECT_EQ(path.anchorTimeWeights, (std::vector<float>{1, 2, 1}));
    EXPECT_EQ(path.perAnchorRotation.back(), Vec3(0, 45, 0));
    // The new group takes the snap vector of the group of point n - 5.
    ASSERT_EQ(path.snapVectors.size(), 7u);
    EXPECT_EQ(path.snapVectors[3], Vec3(0.0f));
    for (size_t i = 4; i < 7; ++i) EXPECT_EQ(path.snapVectors[i], Vec3(1, 0, 0)) << i;
    EXPECT_EQ(modified.count, 1);
  }
}

TEST(BezierPathAddSegment, ToStart) {
  // The mirror image of adding at the end: from control 1 through the first anchor, again at half
  // of the distance 4.
  const Vec3 alignedOffset = normalized(Vec3(-1, -0.5f, 0)) * 2.0f;
  struct Case {
    ControlMode mode;
    Vec3 leaving;
  };
  for (const Case& c :
       {Case{ControlMode::Aligned, Vec3(-2, 0, 0) + alignedOffset}, Case{ControlMode::Mirrored, Vec3(-3, -0.5f, 0)}}) {
    BezierPath path(Vec3(0.0f));
    path.controlMode = c.mode;
    path.perAnchorNormalsAngle = {10, 30};
    path.perAnchorRotation = {Vec3(0, 45, 0), Vec3(0.0f)};
    path.anchorTimeWeights = {3, 2};
    EventCounter modified(path.OnModified);

    path.AddSegmentToStart(Vec3(-6, 0, 0));
    const Vec3 middle = (Vec3(-6, 0, 0) + c.leaving) * 0.5f;
    // Three points go in front, so the old points keep their positions but move up by 3 indices.
    expectPoints(path, {{-6, 0, 0}, middle, c.leaving, {-2, 0, 0}, {-1, 0.5f, 0}, {1, -0.5f, 0}, {2, 0, 0}});
    // The data of the anchors is extended at the front too. Angle and rotation copy the old first
    // anchor, and the weight is 1. Appending instead would shift the data of each anchor by one.
    EXPECT_EQ(path.perAnchorNormalsAngle, (std::vector<float>{10, 10, 30}));
    EXPECT_EQ(path.anchorTimeWeights, (std::vector<float>{1, 3, 2}));
    EXPECT_EQ(path.perAnchorRotation.front(), Vec3(0, 45, 0));
    EXPECT_EQ(modified.count, 1);
  }
}

TEST(BezierPathAddSegment, AutomaticPlacesTheNewControls) {
  BezierPath grown(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}});
  grown.AddSegmentToEnd(Vec3(4, 4, 0));
  grown.AddSegmentToStart(Vec3(-2, -3, 0));
  // Automatic placement depends on the anchors alone, so the order in which they were added leaves
  // no trace.
  const BezierPath built(std::vector<Vec3>{{-2, -3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  expectPoints(grown, built.points);
}

TEST(BezierPathAddSegment, NothingOnAClosedPath) {
  BezierPath path(Vec3(0.0f), true);
  const std::vector<Vec3> before = path.points;
  EventCounter modified(path.OnModified);
  // A closed path has no end to extend. Both calls must leave the points untouched and report
  // nothing.
  path.AddSegmentToEnd(Vec3(9, 0, 0));
  path.AddSegmentToStart(Vec3(-9, 0, 0));
  EXPECT_EQ(path.points, before);
  EXPECT_EQ(modified.count, 0);
}

// ---------------------------------------------------------------- splitting

TEST(BezierPathSplit, KeepsTheCurveAndInterpolatesTheAnchorData) {
  BezierPath path(Vec3(0.0f));
  path.perAnchorNormalsAngle = {350, 10};
  path.perAnchorRotation = {Vec3(0.0f), Vec3(0, 90, 0)};
  path.anchorTimeWeights = {2, 3};
  // Taken before the split, which changes the points of segment 0.
  const CubicBezier::Segment original = path.GetPointsInSegment(0);
  EventCounter modified(path.OnModified);

  // The position passed in is the curve's own point at 0.25, so the two new segments can cover the
  // old curve exactly.
  path.SplitSegment(CubicBezier::evaluatePoint(original, 0.25f), 0, 0.25f);

  ASSERT_EQ(path.NumPoints(), 7);
  EXPECT_EQ(modified.count, 1);
  // The first segment covers the old times 0 to 0.25 and the second the rest, so each time is
  // rescaled: 0.1 becomes 0.4 in the first, 0.5 becomes one third in the second.
  for (float t : {0.0f, 0.1f, 0.2f, 0.25f}) {
    EXPECT_VEC3_NEAR(CubicBezier::evaluatePoint(path.GetPointsInSegment(0), t / 0.25f),
                     CubicBezier::evaluatePoint(original, t));
  }
  for (float t : {0.25f, 0.5f, 0.9f, 1.0f}) {
    EXPECT_VEC3_NEAR(CubicBezier::evaluatePoint(path.GetPointsInSegment(1), (t - 0.25f) / 0.75f),
                     CubicBezier::evaluatePoint(original, t));
  }
  // 350 -> 10 by the shorter arc, a quarter of the way.
  ASSERT_EQ(path.perAnchorNormalsAngle.size(), 3u);
  // The shorter arc is 20 degrees, and a quarter of it gives 350 + 5. Blending the plain numbers
  // would give 265.
  EXPECT_NEAR(path.GetAnchorNormalAngle(1), 355.0f, 1e-4f);
  // The new weight is 1, not a blend of its neighbours 2 and 3.
  EXPECT_EQ(path.anchorTimeWeights, (std::vector<float>{2, 1, 3}));
  // Rotations are blended as normalised quaternions, which gives about 21.6 degrees here rather
  // than the 22.5 of a blend of the Euler angles.
  EXPECT_VEC3_NEAR(
      path.GetAnchorRotation(1),
      engine::math::toEuler(engine::math::nlerp(engine::identityRotation(), engine::math::fromEuler(0, 90, 0), 0.25f)));
}

TEST(BezierPathSplit, ClosingSegmentAddsTheLastAnchor) {
  BezierPath path = testing::straightPath({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, true);
  path.perAnchorNormalsAngle = {0, 100, 200};
  path.anchorTimeWeights = {2, 3, 4};
  // Segment 2 runs from the last anchor back to anchor 0, so its end wraps round to the front of
  // the list.
  path.SplitSegment(Vec3(2, 2, 0), 2, 0.5f);
  ASSERT_EQ(path.NumAnchorPoints(), 4);
  EXPECT_VEC3_NEAR(path.GetAnchorPoint(3), Vec3(2, 2, 0));
  // The new anchor is the last one, so its data goes last: between anchor 2
  // (200) and anchor 0 (0 = 360) by the shorter arc.
  ASSERT_EQ(path.perAnchorNormalsAngle.size(), 4u);
  EXPECT_FLOAT_EQ(path.perAnchorNormalsAngle[0], 0.0f);
  EXPECT_FLOAT_EQ(path.perAnchorNormalsAngle[1], 100.0f);
  EXPECT_FLOAT_EQ(path.perAnchorNormalsAngle[2], 200.0f);
  // Half way over the 160 degrees from 200 to 360. The plain mean of 200 and 0 would be 100.
  EXPECT_FLOAT_EQ(path.perAnchorNormalsAngle[3], 280.0f);
  EXPECT_EQ(path.anchorTimeWeights, (std::vector<float>{2, 3, 4, 1}));
  EXPECT_EQ(path.perAnchorRotation.size(), 4u);
}

TEST(BezierPathSplit, AutomaticPlacesControlsAroundTheNewAnchor) {
  BezierPath split(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}});
  // The position lies off the curve. The new anchor goes where it is asked to, and the controls
  // are placed afresh, as if the three anchors had been given from the start.
  split.SplitSegment(Vec3(2, 3, 0), 0, 0.5f);
  const BezierPath built(std::vector<Vec3>{{0, 0, 0}, {2, 3, 0}, {4, 0, 0}});
  expectPoints(split, built.points);
}

// ---------------------------------------------------------------- deleting

TEST(BezierPathDelete, RemovesTheAnchorGroup) {
  const std::vector<Vec3> anchors = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}};
  struct Case {
    std::string label;
    bool closed;
    int anchorIndex;
    std::vector<int> keptPoints;  // indices into the path before the delete
    std::vector<float> keptAngles;
  };
  // The index is that of the anchor's point, so 9 means the fourth anchor. An inner anchor goes
  // with the control on either side, 2 to 4 for anchor 3. At an open end the anchor goes with the
  // segment's two controls, 0 to 2 or 7 to 9.
  const std::vector<Case> cases = {
      {"first of open", false, 0, {3, 4, 5, 6, 7, 8, 9}, {20, 30, 40}},
      {"last of open", false, 9, {0, 1, 2, 3, 4, 5, 6}, {10, 20, 30}},
      {"middle of open", false, 3, {0, 1, 5, 6, 7, 8, 9}, {10, 30, 40}},
      {"middle of closed", true, 6, {0, 1, 2, 3, 4, 8, 9, 10, 11}, {10, 20, 40}},
  };
  for (const Case& c : cases) {
    BezierPath path = testing::straightPath(anchors, c.closed);
    path.perAnchorNormalsAngle = {10, 20, 30, 40};
    // A copy, because keptPoints indexes the path as it was before the delete.
    const std::vector<Vec3> before = path.points;
    EventCounter modified(path.OnModified);
    path.DeleteSegment(c.anchorIndex);
    std::vector<Vec3> expected;
    for (int i : c.keptPoints) expected.push_back(before[static_cast<size_t>(i)]);
    expectPoints(path, expected, c.label);
    EXPECT_EQ(path.perAnchorNormalsAngle, c.keptAngles) << c.label;
    // Weights and rotations must shrink together with the angles, or the entries would no longer
    // match the anchors.
    EXPECT_EQ(path.anchorTimeWeights.size(), 3u) << c.label;
    EXPECT_EQ(path.perAnchorRotation.size(), 3u) << c.label;
    EXPECT_EQ(modified.count, 1) << c.label;
  }
}

TEST(BezierPathDelete, FirstOfClosedKeepsTheClosingCurveIntoTheNewFirst) {
  BezierPath path = testing::straightPath({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}}, true);
  const std::vector<Vec3> before = path.points;
  path.DeleteSegment(0);
  std::vector<Vec3> expected(before.begin() + 3, before.end());
  // Points 0 to 2 go, but point 11 arrived at the deleted anchor. It takes the position of old
  // point 2, the control that arrived at the anchor which is now first.
  expected.back() = before[2];
  expectPoints(path, expected);
}

TEST(BezierPathDelete, RefusedBelowTheMinimum) {
  for (bool closed : {false, true}) {
    // Both paths have two anchors, the fewest a path may keep, open or closed. The refusal is
    // silent and raises no event.
    BezierPath path = closed ? BezierPath(Vec3(0.0f), true) : BezierPath(Vec3(0.0f));
    const std::vector<Vec3> before = path.points;
    EventCounter modified(path.OnModified);
    path.DeleteSegment(3);
    EXPECT_EQ(path.points, before) << closed;
    EXPECT_EQ(modified.count, 0) << closed;
  }
}

TEST(BezierPathDelete, AutomaticReplacesAllControls) {
  BezierPath path(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
  // Point 6 is the third anchor, (4, 4, 0). Its neighbours become adjacent, so their controls have
  // to be worked out again.
  path.DeleteSegment(6);
  const BezierPath built(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
  expectPoints(path, built.points);
}

// ---------------------------------------------------------------- closing

TEST(BezierPathClosing, AddsAndRemovesTheClosingControls) {
  struct Case {
    ControlMode mode;
    Vec3 leavingLast;
    Vec3 arrivingFirst;
  };
  // The end anchors are 6 apart, so Aligned and Free put each closing control 3 beyond its anchor:
  // 6 + 3 = 9 and 0 - 3 = -3. Mirrored repeats the distance 1 of the existing control, giving 7
  // and -1.
  const std::vector<Case> cases = {
      {ControlMode::Aligned, {9, 0, 0}, {-3, 0, 0}},
      {ControlMode::Free, {9, 0, 0}, {-3, 0, 0}},
      {ControlMode::Mirrored, {7, 0, 0}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    BezierPath path = threeAnchors(c.mode);
    const std::vector<Vec3> open = path.points;
    EventCounter modified(path.OnModified);
    path.setIsClosed(true);
    std::vector<Vec3> closed = open;
    closed.push_back(c.leavingLast);
    closed.push_back(c.arrivingFirst);
    expectPoints(path, closed);
    // Opening removes just the two appended controls, so the original points come back unchanged.
    path.setIsClosed(false);
    expectPoints(path, open);
    EXPECT_EQ(modified.count, 2);
  }
}

TEST(BezierPathClosing, ClearsTheBoundsCache) {
  BezierPath path = testing::straightPath({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  // Fills the cache, so the flag has something to lose when the path is closed.
  path.PathBounds();
  ASSERT_TRUE(path.boundsUpToDate);
  path.setIsClosed(true);
  EXPECT_FALSE(path.boundsUpToDate);
  // The closing curve bulges out beyond the open path's box.
  EXPECT_GT(path.PathBounds().max().y, 4.5f);
  // Opening has to drop the box as well; otherwise it would still include the bulge of the closing
  // curve.
  path.setIsClosed(false);
  EXPECT_FALSE(path.boundsUpToDate);
  EXPECT_NEAR(path.PathBounds().max().y, 4.0f, 1e-5f);
}

TEST(BezierPathClosing, AutomaticReplacesTheEndControls) {
  BezierPath path(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  // Closing gives the first and last anchor a second neighbour, so their controls move from the
  // rule for open ends to the rule for a corner.
  path.setIsClosed(true);
  // As if every control had been placed on the closed path: changing the
  // control length there and back re-places them all.
  BezierPath reference(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  reference.setIsClosed(true);
  // Two steps are needed, since 0.3 is already the length in use and setting it again would change
  // nothing.
  reference.setAutoControlLength(0.5f);
  reference.setAutoControlLength(0.3f);
  expectPoints(path, reference.points);
}

// ---------------------------------------------------------------- re-projection

TEST(BezierPathReprojection, BetweenSpaces) {
  struct Case {
    std::string label;
    PathSpace from;
    PathSpace to;
    std::vector<Vec3> before;
    std::vector<Vec3> after;
  };
  // From xyz, the axis on which the points spread least is given up. In the first row x spans 0
  // while y and z span 3 each, so z moves into the free x. In the tie row x and y both span 0; x
  // is tested first, so z lands in x and not in y.
  const std::vector<Case> cases = {
      {"xyz to xy, flat in x: z takes x's place", PathSpace::xyz, PathSpace::xy,
       {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {0, 4, 4}}, {{2, 1, 0}, {3, 2, 0}, {1, 3, 0}, {4, 4, 0}}},
      {"xyz to xy, flat in y: z takes y's place", PathSpace::xyz, PathSpace::xy,
       {{1, 0, 2}, {2, 0, 3}, {3, 0, 1}, {4, 0, 4}}, {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {4, 4, 0}}},
      {"xyz to xy, flat in z: z dropped", PathSpace::xyz, PathSpace::xy,
       {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {4, 4, 0}}, {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {4, 4, 0}}},
      {"xyz to xy, a tie goes to the first test", PathSpace::xyz, PathSpace::xy,
       {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
      {"xyz to xz, flat in x: y takes x's place", PathSpace::xyz, PathSpace::xz,
       {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {0, 4, 4}}, {{1, 0, 2}, {2, 0, 3}, {3, 0, 1}, {4, 0, 4}}},
      {"xyz to xz, flat in z: y takes z's place", PathSpace::xyz, PathSpace::xz,
       {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {4, 4, 0}}, {{1, 0, 2}, {2, 0, 3}, {3, 0, 1}, {4, 0, 4}}},
      {"xyz to xz, flat in y: y dropped", PathSpace::xyz, PathSpace::xz,
       {{1, 0, 2}, {2, 0, 3}, {3, 0, 1}, {4, 0, 4}}, {{1, 0, 2}, {2, 0, 3}, {3, 0, 1}, {4, 0, 4}}},
      {"xy to xz", PathSpace::xy, PathSpace::xz,
       {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {4, 4, 0}}, {{1, 0, 2}, {2, 0, 3}, {3, 0, 1}, {4, 0, 4}}},
      {"xz to xy", PathSpace::xz, PathSpace::xy,
       {{1, 0, 2}, {2, 0, 3}, {3, 0, 1}, {4, 0, 4}}, {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {4, 4, 0}}},
      {"xy to xyz unchanged", PathSpace::xy, PathSpace::xyz,
       {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {4, 4, 0}}, {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {4, 4, 0}}},
  };
  for (const Case& c : cases) {
    BezierPath path;
    // Four loose points are enough here: controls are projected in the same way as anchors.
    path.controlMode = ControlMode::Free;
    path.points = c.before;
    // Written directly and before the counter is attached, so the only conversion and event come
    // from setSpace below.
    path.space = c.from;
    EventCounter modified(path.OnModified);
    path.setSpace(c.to);
    EXPECT_EQ(path.space, c.to) << c.label;
    expectPoints(path, c.after, c.label);
    // The change of space is reported even where the points stay the same, as in the rows that
    // drop a coordinate already at 0.
    EXPECT_EQ(modified.count, 1) << c.label;
  }
}

}  // namespace
}  // namespace vandoly
