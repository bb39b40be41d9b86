#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Near.h"

namespace engine {
namespace {

TEST(Ray, NormalisesItsDirection) {
  const Ray ray(Vec3(1, 0, 0), Vec3(0, 0, 5));
  EXPECT_EQ(ray.direction, kForward);
  EXPECT_EQ(ray.getPoint(2), Vec3(1, 0, 2));
}

TEST(Plane, DistanceSideAndClosestPoint) {
  const Plane ground(Vec3(0, 2, 0), Vec3(0, 1, 0));  // y = 1, normal up
  EXPECT_EQ(ground.normal, kUp);
  EXPECT_FLOAT_EQ(ground.distance, -1);
  EXPECT_FLOAT_EQ(ground.getDistanceToPoint(Vec3(5, 4, -3)), 3);
  EXPECT_FLOAT_EQ(ground.getDistanceToPoint(Vec3(5, -1, -3)), -2);
  EXPECT_EQ(ground.closestPointOnPlane(Vec3(5, 4, -3)), Vec3(5, 1, -3));
  EXPECT_TRUE(ground.getSide(Vec3(0, 2, 0)));
  EXPECT_FALSE(ground.getSide(Vec3(0, 0, 0)));
  EXPECT_TRUE(ground.sameSide(Vec3(0, 2, 0), Vec3(9, 3, 9)));

  const Plane flipped = ground.flipped();
  EXPECT_EQ(flipped.normal, -kUp);
  EXPECT_FLOAT_EQ(flipped.getDistanceToPoint(Vec3(5, 4, -3)), -3);
}

TEST(Plane, ThroughThreePoints) {
  const Plane plane(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0));
  EXPECT_VEC3_WITHIN(plane.normal, kUp, 1e-6f);  // cross((0,0,1), (1,0,0)) = up
  EXPECT_FLOAT_EQ(plane.distance, 0);
}

TEST(Plane, Raycast) {
  const Plane ground(kUp, Vec3(0.0f));
  float enter = 0;
  EXPECT_TRUE(ground.raycast(Ray(Vec3(0, 5, 0), Vec3(1, -1, 0)), enter));
  EXPECT_NEAR(enter, 5 * std::sqrt(2.0f), 1e-5f);

  // From below, going up: still a hit (both sides count).
  EXPECT_TRUE(ground.raycast(Ray(Vec3(0, -2, 0), kUp), enter));
  EXPECT_FLOAT_EQ(enter, 2);

  // Pointing away: no hit, and enter is the distance back to the crossing.
  EXPECT_FALSE(ground.raycast(Ray(Vec3(0, 5, 0), kUp), enter));
  EXPECT_FLOAT_EQ(enter, -5);

  // Parallel: no hit, enter 0.
  EXPECT_FALSE(ground.raycast(Ray(Vec3(0, 5, 0), kRight), enter));
  EXPECT_EQ(enter, 0);
}

}  // namespace
}  // namespace engine
