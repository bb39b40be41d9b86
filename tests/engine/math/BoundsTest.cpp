/*
 * Tests the axis-aligned box, which keeps a centre and half-size extents and derives its corners
 * and size from them. The cases cover building and growing a box, point, box and ray queries, and
 * the box around a transformed box. Faces, edges and corners count as part of the box throughout.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/Near.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"

namespace engine {
namespace {

TEST(Bounds, BuildsFromCentreAndSize) {
  const Bounds box(Vec3(1, 2, 3), Vec3(2, 4, 6));
  EXPECT_EQ(box.extents, Vec3(1, 2, 3));
  EXPECT_EQ(box.min(), Vec3(0, 0, 0));
  EXPECT_EQ(box.max(), Vec3(2, 4, 6));
  EXPECT_EQ(box.size(), Vec3(2, 4, 6));

  Bounds fromCorners;
  fromCorners.setMinMax(Vec3(0, 0, 0), Vec3(2, 4, 6));
  EXPECT_EQ(fromCorners, box);
}

TEST(Bounds, EncapsulateGrowsToIncludePointsAndBoxes) {
  // A box of zero size still holds its one point, so the origin stays inside after growing: adding
  // (2, -1, 0) gives y from -1 to 0.
  Bounds box(Vec3(0.0f), Vec3(0.0f));  // the point at the origin
  box.encapsulate(Vec3(2, -1, 0));
  EXPECT_EQ(box.min(), Vec3(0, -1, 0));
  EXPECT_EQ(box.max(), Vec3(2, 0, 0));
  box.encapsulate(Vec3(1, -0.5f, 0));  // already inside: no change
  EXPECT_EQ(box.max(), Vec3(2, 0, 0));

  // This box runs from 4 to 6 on each axis, so only the maximum moves.
  box.encapsulate(Bounds(Vec3(5, 5, 5), Vec3(2, 2, 2)));
  EXPECT_EQ(box.min(), Vec3(0, -1, 0));
  EXPECT_EQ(box.max(), Vec3(6, 6, 6));
}

TEST(Bounds, ExpandAddsToTheSizeAboutTheCentre) {
  Bounds box(Vec3(1, 1, 1), Vec3(2, 2, 2));
  // The amount is added to the whole size, half on each side: 2 becomes 3, not 4. A negative
  // amount shrinks that axis, as z does below.
  box.expand(1.0f);
  EXPECT_EQ(box.size(), Vec3(3, 3, 3));
  EXPECT_EQ(box.center, Vec3(1, 1, 1));
  box.expand(Vec3(1, 0, -1));
  EXPECT_EQ(box.size(), Vec3(4, 3, 2));
}

struct PointCase {
  Vec3 point;
  Vec3 closest;
  bool inside;
};

TEST(Bounds, ClosestPointAndContainment) {
  const Bounds box(Vec3(0.0f), Vec3(2, 2, 2));
  const std::vector<PointCase> cases = {
      {{0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, true},  // inside: the point itself
      {{1, 1, 1}, {1, 1, 1}, true},                // corners count
      {{3, 0, 0}, {1, 0, 0}, false},               // beside a face
      {{3, -4, 0.5f}, {1, -1, 0.5f}, false},       // beside an edge
      {{-2, 5, 9}, {-1, 1, 1}, false},             // beyond a corner
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(box.closestPoint(c.point), c.closest) << c.point;
    EXPECT_EQ(box.contains(c.point), c.inside) << c.point;
    // Beside the edge, for example, the offset is (-2, 3, 0) and the squared distance 13; for a
    // point inside it is 0.
    EXPECT_FLOAT_EQ(box.sqrDistance(c.point), math::sqrMagnitude(c.closest - c.point));
  }
}

TEST(Bounds, IntersectsIncludingTouchingFaces) {
  const Bounds box(Vec3(0.0f), Vec3(2, 2, 2));
  EXPECT_TRUE(box.intersects(Bounds(Vec3(1.5f, 0, 0), Vec3(1, 1, 1))));
  EXPECT_TRUE(box.intersects(Bounds(Vec3(2, 0, 0), Vec3(2, 2, 2))));  // touching
  // On x this box starts at 2.05, past the face at 1. A gap on one axis is enough, although y and
  // z overlap.
  EXPECT_FALSE(box.intersects(Bounds(Vec3(2.1f, 0, 0), Vec3(0.1f, 5, 5))));
  EXPECT_TRUE(box.intersects(Bounds(Vec3(0.0f), Vec3(0.1f))));  // inside
}

TEST(Bounds, IntersectRay) {
  const Bounds box(Vec3(0, 0, 5), Vec3(2, 2, 2));
  float distance = -1;
  EXPECT_TRUE(box.intersectRay(Ray(Vec3(0.0f), kForward), distance));
  EXPECT_FLOAT_EQ(distance, 4);
  EXPECT_TRUE(box.intersectRay(Ray(Vec3(0, 0, 5), kUp), distance));  // starts inside
  // A start inside gives 0, not the distance to the face where the ray leaves.
  EXPECT_FLOAT_EQ(distance, 0);
  EXPECT_FALSE(box.intersectRay(Ray(Vec3(0.0f), -kForward)));  // behind
  EXPECT_FALSE(box.intersectRay(Ray(Vec3(2, 0, 0), kForward)));  // passes beside
  // The direction given is not of unit length, but the distance is a true length. The ray enters
  // at (-1, 0, 4), four steps of (1, 0, 1) away, which is 4 times the square root of 2.
  EXPECT_TRUE(box.intersectRay(Ray(Vec3(-5, 0, 0), Vec3(1, 0, 1)), distance));
  EXPECT_NEAR(distance, std::sqrt(2.0f) * 4, 1e-5f);
}

TEST(Bounds, TransformedHoldsTheTurnedBox) {
  const Bounds box(Vec3(1, 0, 0), Vec3(2, 2, 4));
  const Bounds world =
      box.transformed(math::trs(Vec3(0, 10, 0), math::fromEuler(0, 90, 0), Vec3(1, 1, 1)));
  // The quarter turn about y takes +x to -z, so the centre goes from (1, 0, 0) to (0, 0, -1)
  // before the move up by 10, and the x and z sizes change places.
  EXPECT_VEC3_WITHIN(world.center, Vec3(0, 10, -1), 1e-5f);
  EXPECT_VEC3_WITHIN(world.size(), Vec3(4, 2, 2), 1e-5f);
  const Bounds tilted = Bounds(Vec3(0.0f), Vec3(2, 2, 2)).transformed(
      math::trs(Vec3(0.0f), math::fromEuler(0, 45, 0), Vec3(1, 1, 1)));
  // The result stays aligned to the axes, so it must grow to hold the turned corners: a square of
  // side 2 needs its diagonal.
  EXPECT_VEC3_WITHIN(tilted.size(), Vec3(2 * std::sqrt(2.0f), 2, 2 * std::sqrt(2.0f)), 1e-5f);
}

TEST(Bounds, EqualityToleratesRounding) {
  const Bounds box(Vec3(1, 2, 3), Vec3(1, 1, 1));
  // Near 3 a float can tell steps of about 2.4e-7 apart, so these two really differ and the
  // tolerance is being tested.
  EXPECT_EQ(box, Bounds(Vec3(1, 2, 3 + 1e-6f), Vec3(1, 1, 1)));
  EXPECT_FALSE(box == Bounds(Vec3(1, 2, 3), Vec3(1, 1, 1.1f)));
}

}  // namespace
}  // namespace engine
