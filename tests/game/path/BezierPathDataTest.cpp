// Settings, per-anchor data, weighted time and bounds of Bezier paths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "game/path/BezierPath.h"
#include "tests/game/path/PathTestSupport.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;
using testing::EventCounter;

TEST(BezierPathSettings, NotifyOnlyWhenChanged) {
  struct Case {
    std::string label;
    std::function<void(BezierPath&)> change;
    int notifications;
  };
  // Zero marks changes that leave the curve as it is: going to Free keeps the controls where they
  // are, and time weights and snap vectors move no point.
  const std::vector<Case> cases = {
      {"space", [](BezierPath& p) { p.setSpace(PathSpace::xy); }, 1},
      {"closing", [](BezierPath& p) { p.setIsClosed(true); }, 1},
      {"to automatic", [](BezierPath& p) { p.setControlPointMode(ControlMode::Automatic); }, 1},
      {"to free (controls stay)", [](BezierPath& p) { p.setControlPointMode(ControlMode::Free); }, 0},
      {"control length", [](BezierPath& p) { p.setAutoControlLength(0.5f); }, 1},
      {"flip normals", [](BezierPath& p) { p.setFlipNormals(true); }, 1},
      {"anchor rotations", [](BezierPath& p) { p.setUseAnchorRotations(true); }, 1},
      {"global normals angle", [](BezierPath& p) { p.setGlobalNormalsAngle(10.0f); }, 1},
      {"anchor rotation", [](BezierPath& p) { p.SetAnchorRotation(1, Vec3(0, 90, 0)); }, 1},
      {"anchor normal angle", [](BezierPath& p) { p.SetAnchorNormalAngle(1, -90.0f); }, 1},
      {"reset normal angles", [](BezierPath& p) { p.ResetNormalAngles(); }, 1},
      {"time weight", [](BezierPath& p) { p.SetAnchorTimeWeight(1, 3.0f); }, 0},
      {"snap vector", [](BezierPath& p) { p.setSnapVector(3, Vec3(1, 0, 0)); }, 0},
  };
  for (const Case& c : cases) {
    // A new default path for each row, so the change really differs from the stored value the
    // first time. The second call then repeats a value already stored and must stay silent.
    BezierPath path(Vec3(0.0f));
    EventCounter modified(path.OnModified);
    c.change(path);
    EXPECT_EQ(modified.count, c.notifications) << c.label;
    if (c.label == "reset normal angles") continue;  // a reset always notifies
    c.change(path);
    EXPECT_EQ(modified.count, c.notifications) << c.label << ", the same value again";
  }
}

TEST(BezierPathSettings, ControlModeLeavesControlsUntilAutomatic) {
  BezierPath path(Vec3(0.0f));
  const std::vector<Vec3> authored = path.points;
  path.setControlPointMode(ControlMode::Mirrored);
  EXPECT_EQ(path.points, authored);
  // Only the step to Automatic places controls anew: the authored bend of 0.5 disappears and both
  // controls land on the chord, a quarter of its length 4 from their anchors.
  path.setControlPointMode(ControlMode::Automatic);
  EXPECT_VEC3_NEAR(path[1], Vec3(-1, 0, 0));
  EXPECT_VEC3_NEAR(path[2], Vec3(1, 0, 0));
}

TEST(BezierPathSettings, ControlLengthHasAFloor) {
  BezierPath path(Vec3(0.0f));
  path.setAutoControlLength(0.0f);
  EXPECT_FLOAT_EQ(path.autoControlLength, 0.01f);
  EventCounter modified(path.OnModified);
  // The value is raised to the floor before it is compared. -3 becomes 0.01, which is already
  // stored, so nothing is reported.
  path.setAutoControlLength(-3.0f);
  EXPECT_EQ(modified.count, 0);
}

TEST(BezierPathSettings, ControlLengthReplacesControlsInAnyMode) {
  BezierPath path(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  // Written to the field, which keeps the automatically placed controls and raises no event. The
  // new length must re-place them although the mode is now Aligned: 0.5 * 4 = 2, against 1.2
  // before.
  path.controlMode = ControlMode::Aligned;
  path.setAutoControlLength(0.5f);
  // The middle anchor's controls reach half the neighbour distance.
  EXPECT_NEAR(engine::math::distance(path[3], path[2]), 2.0f, 1e-5f);
  EXPECT_NEAR(engine::math::distance(path[3], path[4]), 2.0f, 1e-5f);
}

TEST(BezierPathAnchorData, NormalAngles) {
  BezierPath path(Vec3(0.0f));
  // Setting wraps the angle into one positive turn: -90 + 360 = 270, and 400 - 360 = 40 below.
  path.SetAnchorNormalAngle(0, -90.0f);
  EXPECT_FLOAT_EQ(path.perAnchorNormalsAngle[0], 270.0f);
  path.SetAnchorNormalAngle(1, 400.0f);
  EXPECT_FLOAT_EQ(path.perAnchorNormalsAngle[1], 40.0f);
  // Reading keeps the sign of a stored negative angle.
  path.perAnchorNormalsAngle[1] = -370.0f;
  EXPECT_FLOAT_EQ(path.GetAnchorNormalAngle(1), -10.0f);

  // Gives the reset a global angle to clear as well, next to the angles of the anchors.
  path.setGlobalNormalsAngle(15.0f);
  path.ResetNormalAngles();
  EXPECT_EQ(path.perAnchorNormalsAngle, (std::vector<float>{0, 0}));
  EXPECT_FLOAT_EQ(path.globalNormalsAngle, 0.0f);
}

TEST(BezierPathAnchorData, RotationsCompareApproximately) {
  BezierPath path(Vec3(0.0f));
  EventCounter modified(path.OnModified);
  // A difference this small counts as equal, so the value is neither reported nor stored; the
  // exact comparison with zero below shows the latter. 1e-3 is large enough to be a change.
  path.SetAnchorRotation(0, Vec3(0, 0, 1e-6f));
  EXPECT_EQ(modified.count, 0);
  EXPECT_EQ(path.GetAnchorRotation(0), Vec3(0.0f));
  path.SetAnchorRotation(0, Vec3(0, 0, 1e-3f));
  EXPECT_EQ(modified.count, 1);
}

TEST(BezierPathAnchorData, TimeWeights) {
  BezierPath path(Vec3(0.0f));
  path.SetAnchorTimeWeight(1, 3.0f);
  EXPECT_FLOAT_EQ(path.GetAnchorTimeWeight(1), 3.0f);
  // The default weight 1 of anchor 0 plus the 3 just set.
  EXPECT_FLOAT_EQ(path.GetTotalAnchorTimeWeight(), 4.0f);
  // A path without weight entries reads as if each weight were 1, rather than indexing past the
  // end.
  path.anchorTimeWeights.clear();
  EXPECT_FLOAT_EQ(path.GetAnchorTimeWeight(1), 1.0f);
}

TEST(BezierPathAnchorData, LengthIsBetweenAnchorsOnly) {
  BezierPath path = testing::straightPath({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  EXPECT_FLOAT_EQ(path.GetLength(), 7.0f);
  // The way back from (3, 4, 0) to the origin would add at least 5 if closing counted.
  path.setIsClosed(true);
  EXPECT_FLOAT_EQ(path.GetLength(), 7.0f);  // the closing segment is not counted
  EXPECT_FLOAT_EQ(BezierPath().GetLength(), 0.0f);
}

// ---------------------------------------------------------------- weighted time

TEST(BezierPathWeightedTime, Table) {
  struct Case {
    std::string label;
    std::vector<Vec3> anchors;
    std::vector<float> weights;
    float time;
    float expected;
  };
  const std::vector<Vec3> two = {{0, 0, 0}, {4, 0, 0}};
  const std::vector<Vec3> three = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};
  // Time picks a place by distance, and each segment then contributes the weight of the anchor it
  // ends at, divided by the total of the weights. With {1, 1, 2}, time 0.75 is half way through
  // the second segment: (1 + 0.5 * 2) / 4 = 0.5. The first anchor's weight sits only in the total,
  // so time 1 ends at 3 / 4. For the coincident middle anchors, (1 + 1 + 0.5 * 1) / 4 = 0.625.
  const std::vector<Case> cases = {
      {"even weights: the first anchor's share is never reached", two, {1, 1}, 0.6f, 0.3f},
      {"first weight 0 maps time to itself", two, {0, 1}, 0.6f, 0.6f},
      {"inside the first segment", three, {1, 1, 2}, 0.25f, 0.125f},
      {"inside the heavier segment", three, {1, 1, 2}, 0.75f, 0.5f},
      {"at the end", three, {1, 1, 2}, 1.0f, 0.75f},
      {"time below 0 is clamped", three, {1, 1, 2}, -1.0f, 0.0f},
      {"time above 1 is clamped", three, {1, 1, 2}, 2.0f, 0.75f},
      {"no weight at all keeps time", three, {0, 0, 0}, 0.4f, 0.4f},
      {"zero-length path keeps time", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {1, 1, 2}, 0.4f, 0.4f},
      {"coincident anchors at the start take no time", {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}, {1, 1, 2}, 0.0f, 0.0f},
      {"coincident anchors in the middle are stepped over",
       {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {8, 0, 0}},
       {1, 1, 1, 1},
       0.75f,
       0.625f},
  };
  for (const Case& c : cases) {
    BezierPath path = testing::straightPath(c.anchors);
    path.anchorTimeWeights = c.weights;
    const float weighted = path.GetWeightTimeForTime(c.time);
    // Zero total weight, zero path length and zero-length segments could each end in 0 / 0.
    // Checking for NaN first makes such a failure plain in the output.
    EXPECT_FALSE(std::isnan(weighted)) << c.label;
    EXPECT_NEAR(weighted, c.expected, 1e-6f) << c.label;
  }
}

TEST(BezierPathWeightedTime, FewerThanTwoAnchorsGiveOne) {
  // Without anchors there is no segment to look up, so the result is 1 whatever the time. That
  // differs from a path with zero weights, which hands the time back.
  EXPECT_FLOAT_EQ(BezierPath().GetWeightTimeForTime(0.3f), 1.0f);
}

// ---------------------------------------------------------------- bounds

TEST(BezierPathBounds, SpanExtremePointsAndAreCached) {
  // An arch with symmetric controls: its y derivative is linear, and the top
  // at t = 0.5 still counts.
  BezierPath path;
  // In Free mode the later move of the end anchor does not depend on any control rule.
  path.controlMode = ControlMode::Free;
  path.points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  const engine::Bounds& box = path.PathBounds();
  EXPECT_VEC3_NEAR(box.min(), Vec3(0, 0, 0));
  // y(t) = 3t(1 - t) peaks at 0.75, below the controls at y = 1: the box holds the curve, not its
  // control points. The y derivative has no quadratic term, so solving it as a quadratic would
  // divide by zero.
  EXPECT_VEC3_NEAR(box.max(), Vec3(1, 0.75f, 0));
  EXPECT_TRUE(path.boundsUpToDate);

  // The move only marks the box as stale. The next PathBounds call computes it again.
  path.MovePoint(3, Vec3(2, 0, 0));
  EXPECT_FALSE(path.boundsUpToDate);
  EXPECT_NEAR(path.PathBounds().max().x, 2.0f, 1e-5f);
}

TEST(BezierPathBounds, WithTransformInThePathSpace) {
  BezierPath path;
  path.controlMode = ControlMode::Free;
  path.points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  engine::SceneObject holder("holder");
  holder.transform().setPosition(Vec3(10, 0, 5));
  holder.transform().setLocalScale(Vec3(1, 2, 1));
  // The scale is taken as uniform at its largest component.
  engine::Bounds box = path.CalculateBoundsWithTransform(&holder.transform());
  EXPECT_VEC3_NEAR(box.min(), Vec3(10, 0, 5));
  // The largest scale component, 2, applies to x as well as y: 10 + 1 * 2 = 12 and 0.75 * 2 = 1.5.
  EXPECT_VEC3_NEAR(box.max(), Vec3(12, 1.5f, 5));
  // An xy path ignores the transform's z position.
  path.space = PathSpace::xy;
  box = path.CalculateBoundsWithTransform(&holder.transform());
  EXPECT_VEC3_NEAR(box.min(), Vec3(10, 0, 0));
  // The box with a transform is a separate result. Calculating it must not mark the path's own
  // cached box as current.
  EXPECT_FALSE(path.boundsUpToDate);
}

}  // namespace
}  // namespace vandoly
