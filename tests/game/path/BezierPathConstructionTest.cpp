// Construction of Bezier paths: the default path, paths from points, counts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "game/path/BezierPath.h"
#include "tests/game/path/PathTestSupport.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::expectPoints;

TEST(BezierPathDefault, TwoAnchorsBentAlongUp) {
  const BezierPath path(Vec3(0.0f));
  // Points run anchor, control, control, anchor. The anchors lie 2 either side of the centre on x,
  // the controls 1 either side, the first raised by 0.5 and the second lowered by as much.
  expectPoints(path, {{-2, 0, 0}, {-1, 0.5f, 0}, {1, -0.5f, 0}, {2, 0, 0}});
  EXPECT_EQ(path.controlMode, ControlMode::Aligned);
  EXPECT_EQ(path.space, PathSpace::xyz);
  EXPECT_FALSE(path.isClosed);
  EXPECT_EQ(path.anchorTimeWeights, (std::vector<float>{1, 1}));
  EXPECT_EQ(path.perAnchorNormalsAngle, (std::vector<float>{0, 0}));
  EXPECT_EQ(path.perAnchorRotation, (std::vector<Vec3>{Vec3(0.0f), Vec3(0.0f)}));
}

TEST(BezierPathDefault, SpaceDecidesTheBend) {
  struct Case {
    PathSpace space;
    Vec3 centre;
    std::vector<Vec3> points;
  };
  // In xz space the bend goes along z, since y has to stay 0. The last case shows that the centre
  // is simply added: (1, 2, 3) + (-1, 0.5, 0) = (0, 2.5, 3).
  const std::vector<Case> cases = {
      {PathSpace::xy, Vec3(0.0f), {{-2, 0, 0}, {-1, 0.5f, 0}, {1, -0.5f, 0}, {2, 0, 0}}},
      {PathSpace::xz, Vec3(0.0f), {{-2, 0, 0}, {-1, 0, 0.5f}, {1, 0, -0.5f}, {2, 0, 0}}},
      {PathSpace::xyz, Vec3(1, 2, 3), {{-1, 2, 3}, {0, 2.5f, 3}, {2, 1.5f, 3}, {3, 2, 3}}},
  };
  for (const Case& c : cases) {
    const BezierPath path(c.centre, false, c.space);
    EXPECT_EQ(path.space, c.space);
    expectPoints(path, c.points);
  }
}

TEST(BezierPathDefault, ClosedGetsClosingControls) {
  const BezierPath path(Vec3(0.0f), true);
  // Four points of the open path plus two closing controls: one leaving the last anchor, one
  // arriving at the first.
  ASSERT_EQ(path.NumPoints(), 6);
  // Aligned: each new control continues its anchor's curve at half the
  // distance between the two anchors.
  EXPECT_VEC3_NEAR(path[4], Vec3(2, 0, 0) + engine::math::normalized(Vec3(1, 0.5f, 0)) * 2.0f);
  // The direction runs from control 1 through the anchor: (-2, 0, 0) - (-1, 0.5, 0) = (-1, -0.5,
  // 0). The anchors are 4 apart, which gives the distance 2.
  EXPECT_VEC3_NEAR(path[5], Vec3(-2, 0, 0) + engine::math::normalized(Vec3(-1, -0.5f, 0)) * 2.0f);
}

TEST(BezierPathCounts, OpenAndClosed) {
  BezierPath path(Vec3(0.0f));
  path.AddSegmentToEnd(Vec3(6, 0, 0));
  // An open path has 3 points per segment plus the final anchor, 3 * 2 + 1 = 7. Closed, it has
  // exactly 3 per segment, 3 * 3 = 9, and as many segments as anchors.
  ASSERT_EQ(path.NumPoints(), 7);
  EXPECT_EQ(path.NumAnchorPoints(), 3);
  EXPECT_EQ(path.NumSegments(), 2);
  path.setIsClosed(true);
  EXPECT_EQ(path.NumPoints(), 9);
  EXPECT_EQ(path.NumAnchorPoints(), 3);
  EXPECT_EQ(path.NumSegments(), 3);
  // Wraps in both directions over the 9 points, so neighbours can be looked up across the seam.
  EXPECT_EQ(path.LoopIndex(-1), 8);
  EXPECT_EQ(path.LoopIndex(9), 0);
}

TEST(BezierPathFromPoints, FewerThanTwoLogsAndStaysEmpty) {
  for (const std::vector<Vec3>& anchors : {std::vector<Vec3>{}, std::vector<Vec3>{Vec3(1.0f)}}) {
    // A new capture for each input, so the count of 1 belongs to a single constructor call. The
    // constructor returns normally and leaves an empty path.
    engine::LogCapture log;
    const BezierPath path(anchors);
    EXPECT_TRUE(path.points.empty());
    EXPECT_EQ(log.count("Path requires at least 2 anchor points."), 1);
  }
}

TEST(BezierPathFromPoints, TwoPointsGetTheirControlsPlaced) {
  // Paths from points start in Automatic mode, unlike the default path. With only two anchors the
  // controls sit a quarter of the chord in from each end: 4 / 4 = 1.
  const BezierPath path(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}});
  EXPECT_EQ(path.controlMode, ControlMode::Automatic);
  expectPoints(path, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}});
}

TEST(BezierPathFromPoints, ThreePointsKeepOneEntryPerAnchor) {
  const BezierPath path(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  ASSERT_EQ(path.NumAnchorPoints(), 3);
  EXPECT_EQ(path.anchorTimeWeights, (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(path.perAnchorNormalsAngle.size(), 3u);
  EXPECT_EQ(path.perAnchorRotation.size(), 3u);
  // The middle anchor's controls lie on the bisector of its corner, 0.3 of
  // the neighbour distance away; each end control half way between its
  // anchor and the next control.
  const float reach = 4.0f * 0.3f / std::sqrt(2.0f);
  expectPoints(path, {{0, 0, 0},
                      {(4 - reach) / 2, -reach / 2, 0},
                      {4 - reach, -reach, 0},
                      {4, 0, 0},
                      {4 + reach, reach, 0},
                      {(8 + reach) / 2, (4 + reach) / 2, 0},
                      {4, 4, 0}});
}

TEST(BezierPathFromPoints, TwoDimensionalAndTransformForms) {
  const std::vector<Vec2> flat = {{0, 0}, {4, 2}};
  // The two constructors take the closed flag and the space in opposite order and must build
  // identical points. Flat input gets z = 0.
  const BezierPath closedFirst(flat, true, PathSpace::xy);
  const BezierPath spaceFirst(flat, PathSpace::xy, true);
  EXPECT_EQ(closedFirst.points, spaceFirst.points);
  EXPECT_TRUE(spaceFirst.isClosed);
  EXPECT_VEC3_NEAR(spaceFirst.GetAnchorPoint(1), Vec3(4, 2, 0));

  engine::SceneObject a("a");
  engine::SceneObject b("b");
  a.transform().setPosition(Vec3(1, 2, 3));
  b.transform().setPosition(Vec3(5, 2, 3));
  // Each transform contributes its position as an anchor, in the order of the list.
  const BezierPath fromTransforms(std::vector<const engine::Transform*>{&a.transform(), &b.transform()});
  EXPECT_VEC3_NEAR(fromTransforms.GetAnchorPoint(0), Vec3(1, 2, 3));
  EXPECT_VEC3_NEAR(fromTransforms.GetAnchorPoint(1), Vec3(5, 2, 3));
}

TEST(BezierPathFromPoints, ClosedTwoAnchorsMakeAnOval) {
  // Controls stand off the chord by half its length, across it: about up,
  // or about forward in xy space.
  const BezierPath spatial(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}}, true);
  // The offset follows the chord direction crossed with the axis: x cross up is +z, and x cross
  // forward is -y in the flat case below. The curve leaves on that side and returns on the other,
  // at 4 / 2 = 2 from the chord.
  expectPoints(spatial, {{0, 0, 0}, {0, 0, 2}, {4, 0, 2}, {4, 0, 0}, {4, 0, -2}, {0, 0, -2}});
  const BezierPath flat(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}}, true, PathSpace::xy);
  expectPoints(flat, {{0, 0, 0}, {0, -2, 0}, {4, -2, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
}

}  // namespace
}  // namespace vandoly
