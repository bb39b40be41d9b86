// Queries of vertex paths by time, distance and weighted time, the
// end-of-path instructions and the closest-point queries.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/path/BezierPath.h"
#include "game/path/VertexPath.h"
#include "tests/game/path/PathTestSupport.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Checks where a VertexPath puts its vertices and what it answers when asked by time, distance,
// weighted time or nearest point. The paths are mostly straight segments of known length, so each
// expected value can be worked out by hand. Time runs from 0 to 1 over the length, and a query
// finds the pair of vertices around its value and interpolates between them. These two limits
// drive the sampling by angle; the constructor that takes a single number spaces the vertices
// evenly instead.
constexpr float kMaxAngleError = 0.3f;
constexpr float kMinVertexDst = 0.01f;

// A straight path 10 long along x.
VertexPath straightTen() {
  // With length 10, x equals both the distance and ten times the time, which lets one table of
  // cases serve both queries.
  return VertexPath(testing::straightPath({{0, 0, 0}, {10, 0, 0}}), nullptr, kMaxAngleError, kMinVertexDst);
}

TEST(VertexPathTime, EndOfPathInstructions) {
  const VertexPath path = straightTen();
  struct Case {
    float t;
    EndOfPathInstruction end;
    float x;
  };
  // Loop keeps the fraction, so -1.75 becomes 0.25 and exactly 1 falls back to the start. Reverse
  // runs back and forth: 1.25 is a quarter of the way back, at 7.5, and 2.5 is half way along the
  // third leg, forward again, at 5. Stop clamps to the ends.
  const std::vector<Case> cases = {
      {0.0f, EndOfPathInstruction::Loop, 0.0f},      {1.0f, EndOfPathInstruction::Loop, 0.0f},
      {1.25f, EndOfPathInstruction::Loop, 2.5f},     {-0.25f, EndOfPathInstruction::Loop, 7.5f},
      {-1.75f, EndOfPathInstruction::Loop, 2.5f},    {0.0f, EndOfPathInstruction::Reverse, 0.0f},
      {1.0f, EndOfPathInstruction::Reverse, 10.0f},  {1.25f, EndOfPathInstruction::Reverse, 7.5f},
      {-0.25f, EndOfPathInstruction::Reverse, 2.5f}, {2.5f, EndOfPathInstruction::Reverse, 5.0f},
      {0.0f, EndOfPathInstruction::Stop, 0.0f},      {1.0f, EndOfPathInstruction::Stop, 10.0f},
      {1.3f, EndOfPathInstruction::Stop, 10.0f},     {-0.2f, EndOfPathInstruction::Stop, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_VEC3_NEAR(path.GetPointAtTime(c.t, c.end), Vec3(c.x, 0, 0))
        << "t " << c.t << ", instruction " << static_cast<int>(c.end);
    EXPECT_VEC3_NEAR(path.GetPointAtDistance(c.t * 10.0f, c.end), Vec3(c.x, 0, 0))
        << "d " << c.t * 10.0f << ", instruction " << static_cast<int>(c.end);
  }
  EXPECT_EQ(path.GetPointIndexAtTime(1.3f, EndOfPathInstruction::Stop), path.NumPoints() - 1);
  EXPECT_EQ(path.GetPointIndexAtTime(-0.3f, EndOfPathInstruction::Stop), 0);
}

TEST(VertexPathTime, TimesAndDistancesAlongTheVertices) {
  const VertexPath path(BezierPath(Vec3(0.0f)), nullptr, kMaxAngleError, kMinVertexDst);
  ASSERT_GT(path.NumPoints(), 10);
  EXPECT_FLOAT_EQ(path.times().front(), 0.0f);
  EXPECT_FLOAT_EQ(path.times().back(), 1.0f);
  EXPECT_FLOAT_EQ(path.cumulativeLengthAtEachVertex().back(), path.length());
  for (int i = 1; i < path.NumPoints(); ++i) {
    // Times must rise strictly: two equal neighbours would leave a span of zero to interpolate
    // over.
    EXPECT_GT(path.times()[static_cast<size_t>(i)], path.times()[static_cast<size_t>(i - 1)]);
    EXPECT_NEAR(path.getDistanceAtIndex(i), path.cumulativeLengthAtEachVertex()[static_cast<size_t>(i)], 1e-4f);
  }
  // Each vertex is where its time says.
  for (int i = 0; i < path.NumPoints(); i += 5) {
    // Stop matters if the step of 5 lands on the last vertex, whose time is 1; Loop would send
    // that back to the start.
    EXPECT_VEC3_NEAR(path.GetPointAtTime(path.times()[static_cast<size_t>(i)], EndOfPathInstruction::Stop),
                     path.GetPoint(i));
  }
}

TEST(VertexPathTime, IndexAtExactlyHalfWayIsThePrevious) {
  const VertexPath path(BezierPath(Vec3(0.0f)), nullptr, kMaxAngleError, kMinVertexDst);
  // Find a vertex pair whose midpoint time gives a fraction of exactly 0.5.
  for (int i = 0; i + 1 < path.NumPoints(); ++i) {
    const float a = path.times()[static_cast<size_t>(i)];
    const float b = path.times()[static_cast<size_t>(i + 1)];
    const float middle = a + (b - a) * 0.5f;
    const TimeOnPathData data = path.CalculatePercentOnPathData(path.times(), middle, EndOfPathInstruction::Stop);
    // Rounding can push the computed fraction slightly off 0.5, and such a pair cannot show how a
    // tie is settled, so the search moves on to the next.
    if (data.percentBetweenIndices != 0.5f) continue;
    EXPECT_EQ(data.previousIndex, i);
    EXPECT_EQ(path.GetPointIndexAtTime(middle, EndOfPathInstruction::Stop), i);
    // The next float above the middle is the smallest step that can tip the answer to the
    // following vertex.
    EXPECT_EQ(path.GetPointIndexAtTime(std::nextafter(middle, 1.0f), EndOfPathInstruction::Stop), i + 1);
    return;
  }
  // Reached only when no pair gave an exact half; without it the test would pass having checked
  // nothing.
  FAIL() << "no vertex pair with an exact half-way time";
}

TEST(VertexPathWeightedTime, FollowsTheAnchorWeights) {
  BezierPath bezier = testing::straightPath({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
  // One weight per anchor, 4 in total. A segment takes the weight of the anchor it ends at: 1/4
  // for the first and 2/4 for the second.
  bezier.anchorTimeWeights = {1, 1, 2};
  const VertexPath path(bezier, nullptr, 0.05f);
  // Weighted 0.125 is a quarter of the way (the first segment takes a
  // quarter of the total weight over half the length); the first anchor's
  // weight is never reached, so the end is at weighted 0.75.
  EXPECT_NEAR(path.GetPointAtTimeByWeight(0.125f, EndOfPathInstruction::Stop).x, 2.0f, 0.05f);
  // Weighted 0.5 is 0.25 past the middle anchor, half of the second segment's share of 0.5, so x
  // is 4 + 2 = 6.
  EXPECT_NEAR(path.GetPointAtTimeByWeight(0.5f, EndOfPathInstruction::Stop).x, 6.0f, 0.05f);
  EXPECT_NEAR(path.GetPointAtTimeByWeight(0.75f, EndOfPathInstruction::Stop).x, 8.0f, 0.05f);
  // Beyond 0.75 no vertex has a larger weight, so the answer stays at the end, and the tolerance
  // can be tighter than the vertex spacing used above.
  EXPECT_NEAR(path.GetPointAtTimeByWeight(0.9f, EndOfPathInstruction::Stop).x, 8.0f, 1e-4f);
  EXPECT_FLOAT_EQ(path.timeWeights().front(), 0.0f);
}

TEST(VertexPathWeightedTime, FlatPathsFallOnTheLastPair) {
  const VertexPath path(BezierPath(Vec3(0.0f), false, PathSpace::xy), nullptr, kMaxAngleError, kMinVertexDst);
  for (float w : path.timeWeights()) EXPECT_EQ(w, 0.0f);
  const int last = path.NumPoints() - 1;
  for (float t : {0.1f, 0.5f, 0.9f}) {
    // With all weights at zero no pair encloses t, and the last pair has no span to interpolate
    // over, so the result is that pair's first vertex whichever of these t is asked.
    EXPECT_VEC3_NEAR(path.GetPointAtTimeByWeight(t, EndOfPathInstruction::Stop), path.GetPoint(last - 1));
  }
}

TEST(VertexPathSampling, EvenSpacing) {
  const VertexPath path(testing::straightPath({{0, 0, 0}, {10, 0, 0}}), nullptr, 0.5f);
  // 10 units at a spacing of 0.5 make 20 intervals. The spacing loop leaves out the final one,
  // since the last vertex is tied to the end of the path and its gap may differ.
  ASSERT_GE(path.NumPoints(), 20);
  for (int i = 1; i + 1 < path.NumPoints(); ++i)
    EXPECT_NEAR(engine::math::distance(path.GetPoint(i), path.GetPoint(i - 1)), 0.5f, 1e-3f) << i;
  EXPECT_VEC3_NEAR(path.GetPoint(path.NumPoints() - 1), Vec3(10, 0, 0));
  // Spacing has a floor.
  const VertexPath fine(testing::straightPath({{0, 0, 0}, {1, 0, 0}}), nullptr, 0.0f);
  // A spacing of 0 is raised to the minimum, as sampling could not advance by steps of zero.
  EXPECT_NEAR(engine::math::distance(fine.GetPoint(1), fine.GetPoint(0)), VertexPath::minVertexSpacing, 1e-4f);
}

TEST(VertexPathSampling, VerticesWhereTheCurveTurns) {
  // A straight path needs only its ends; a corner adds vertices around it.
  EXPECT_EQ(straightTen().NumPoints(), 2);
  const VertexPath corner(testing::straightPath({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}), nullptr, kMaxAngleError,
                          kMinVertexDst);
  EXPECT_GE(corner.NumPoints(), 3);
  // The vertex after the corner lies one sub-step past it: the corner is cut.
  EXPECT_NEAR(corner.length(), 8.0f, 0.1f);
}

TEST(VertexPathSampling, DegeneratePathsStayFinite) {
  BezierPath point;
  point.controlMode = ControlMode::Free;
  // Four equal points form one open segment of no length, so any division by the length or by a
  // segment's size would be 0 / 0.
  point.points.assign(4, Vec3(1, 1, 1));
  const VertexPath path(point, nullptr, kMaxAngleError, kMinVertexDst);
  ASSERT_GE(path.NumPoints(), 2);
  EXPECT_FLOAT_EQ(path.length(), 0.0f);
  EXPECT_VEC3_NEAR(path.GetPointAtDistance(3.0f), Vec3(1, 1, 1));
  EXPECT_VEC3_NEAR(path.GetClosestPointOnPath(Vec3(5, 5, 5)), Vec3(1, 1, 1));
  // All points coincide, so no particular time is more right than another; it only has to be a
  // number.
  EXPECT_FALSE(std::isnan(path.GetClosestTimeOnPath(Vec3(5, 5, 5))));

  // A path without points has nothing to sample, and the constructor reports that by throwing.
  EXPECT_THROW(VertexPath(BezierPath(), nullptr, kMaxAngleError, kMinVertexDst), std::invalid_argument);
}

// ---------------------------------------------------------------- closest point

TEST(VertexPathClosest, OnAStraightPath) {
  const VertexPath path = straightTen();
  EXPECT_VEC3_NEAR(path.GetClosestPointOnPath(Vec3(3, 5, 0)), Vec3(3, 0, 0));
  EXPECT_NEAR(path.GetClosestDistanceAlongPath(Vec3(3, 5, 0)), 3.0f, 1e-4f);
  EXPECT_NEAR(path.GetClosestTimeOnPath(Vec3(3, 5, 0)), 0.3f, 1e-5f);
  // The path has just two vertices, so the index is the nearer end by time: 0.3 gives 0 and 0.7
  // gives 1.
  EXPECT_EQ(path.GetClosestPointIndexOnPath(Vec3(3, 5, 0)), 0);
  EXPECT_EQ(path.GetClosestPointIndexOnPath(Vec3(7, 5, 0)), 1);
  // Points beyond either end are held to that end and not projected onto the line extended past
  // it.
  EXPECT_VEC3_NEAR(path.GetClosestPointOnPath(Vec3(12, 1, 0)), Vec3(10, 0, 0));
  EXPECT_VEC3_NEAR(path.GetClosestPointOnPath(Vec3(-2, -1, 3)), Vec3(0, 0, 0));
}

TEST(VertexPathClosest, TheEarlierOfTwoEquallyCloseSegmentsWins) {
  // Out along x and back over the same line: both passes are 1 from the point.
  const VertexPath path(testing::straightPath({{0, 0, 0}, {4, 0, 0}, {0, 0, 0}}, false, PathSpace::xy), nullptr,
                        kMaxAngleError, kMinVertexDst);
  const Vec3 above(2, 1, 0);
  EXPECT_VEC3_NEAR(path.GetClosestPointOnPath(above), Vec3(2, 0, 0));
  // The point alone cannot tell the passes apart, as both go through (2, 0, 0). Of the total
  // length 8, the way out is there at distance 2, time 0.25, and the way back at 6, time 0.75.
  EXPECT_NEAR(path.GetClosestTimeOnPath(above), 0.25f, 0.01f);
  EXPECT_NEAR(path.GetClosestDistanceAlongPath(above), 2.0f, 0.01f);
}

TEST(VertexPathClosest, ClosedLoopIncludesTheWrap) {
  const VertexPath path(testing::straightPath({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, true), nullptr,
                        kMaxAngleError, kMinVertexDst);
  EXPECT_TRUE(path.isClosedLoop());
  EXPECT_VEC3_NEAR(path.GetClosestPointOnPath(Vec3(-1, 2, 0)), Vec3(0, 2, 0));
  // The closing side from (0, 4) to (0, 0) starts after three sides, at 12 of 16, and the nearest
  // point is 2 further on. A search that left out this side would end at a corner.
  EXPECT_NEAR(path.GetClosestTimeOnPath(Vec3(-1, 2, 0)), 14.0f / 16.0f, 0.01f);
}

}  // namespace
}  // namespace vandoly
