/*
 * Checks the vector functions on 2D and 3D inputs: lengths, products, projections, angles,
 * stepping and damping. Many cases sit at a threshold or on a zero vector, where a plain formula
 * would divide by zero. The signed angle is checked against the rotation functions, and the vector
 * smoothDamp against the scalar one, so those pairs must be changed together.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Near.h"

namespace engine::math {
namespace {

TEST(Normalized, GivesZeroForANearZeroVector) {
  EXPECT_EQ(normalized(Vec3(1e-6f, 0, 0)), Vec3(0.0f));
  EXPECT_EQ(normalized(Vec3(1e-5f, 0, 0)), Vec3(0.0f));  // the limit itself is too short
  EXPECT_VEC3_WITHIN(normalized(Vec3(2e-5f, 0, 0)), Vec3(1, 0, 0), 1e-6f);
  EXPECT_VEC3_WITHIN(normalized(Vec3(3, 0, 4)), Vec3(0.6f, 0, 0.8f), 1e-6f);
  EXPECT_EQ(normalized(Vec2(0, 0)), Vec2(0.0f));
  EXPECT_FLOAT_EQ(magnitude(normalized(Vec2(-2, 7))), 1.0f);
}

TEST(Cross, FollowsTheStandardFormula) {
  EXPECT_EQ(cross(kRight, kUp), kForward);
  EXPECT_EQ(cross(kUp, kForward), kRight);
  EXPECT_EQ(cross(kForward, kRight), kUp);
  // By hand: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
  EXPECT_EQ(cross(Vec3(1, 2, 3), Vec3(4, 5, 6)), Vec3(-3, 6, -3));
}

TEST(Projection, OntoAnAxisAndAPlane) {
  const Vec3 v(3, 4, 5);
  EXPECT_VEC3_WITHIN(project(v, Vec3(0, 2, 0)), Vec3(0, 4, 0), 1e-6f);  // any normal length
  // A zero normal has no direction to project onto, and its squared length must not be used as a
  // divisor.
  EXPECT_EQ(project(v, Vec3(0.0f)), Vec3(0.0f));
  EXPECT_VEC3_WITHIN(projectOnPlane(v, kUp), Vec3(3, 0, 5), 1e-6f);
  // Twice the part along the normal is taken away: (1, -1, 0) + 2 * (0, 1, 0).
  EXPECT_VEC3_WITHIN(reflect(Vec3(1, -1, 0), kUp), Vec3(1, 1, 0), 1e-6f);
}

struct AngleCase {
  Vec3 from;
  Vec3 to;
  float degrees;
};

TEST(Angle, BetweenDirections) {
  // A zero vector counts as an angle of 0. In the last case the cosine is about 1 - 5e-9 and
  // rounds to 1 in float, so an arc cosine would lose the angle.
  const std::vector<AngleCase> cases = {
      {kRight, kUp, 90},
      {kRight, -kRight, 180},
      {kRight, Vec3(2, 0, 0), 0},
      {Vec3(1, 1, 0), kRight, 45},
      {Vec3(0.0f), kUp, 0},
      {kRight, Vec3(1, 1e-4f, 0), 0.0057295779f},  // still accurate for a tiny angle
  };
  for (const AngleCase& c : cases) {
    // The tolerance grows with the expected angle, from 1e-4 at 0 to about 0.018 at 180 degrees.
    EXPECT_NEAR(angle(c.from, c.to), c.degrees, 1e-4f * (1 + c.degrees)) << c.from << c.to;
  }
  EXPECT_NEAR(angle(Vec2(1, 0), Vec2(-1, 1)), 135, 1e-4f);
}

TEST(Angle, SignedAngleAgreesWithAngleAxis) {
  EXPECT_NEAR(signedAngle(kForward, kRight, kUp), 90, 1e-4f);
  EXPECT_NEAR(signedAngle(kRight, kForward, kUp), -90, 1e-4f);
  EXPECT_NEAR(signedAngle(Vec2(1, 0), Vec2(0, 1)), 90, 1e-4f);
  EXPECT_NEAR(signedAngle(Vec2(1, 0), Vec2(0, -1)), -90, 1e-4f);

  const Vec3 axis = normalized(Vec3(0.2f, 1, -0.3f));
  // Both vectors are laid in the plane across the axis, since a turn about the axis cannot change
  // the part along it. Their lengths still differ, hence the normalising below.
  const Vec3 from = projectOnPlane(Vec3(1, 0, 0.4f), axis);
  const Vec3 to = projectOnPlane(Vec3(-0.5f, 0.1f, -1), axis);
  const float turn = signedAngle(from, to, axis);
  EXPECT_VEC3_WITHIN(normalized(rotate(angleAxis(turn, axis), from)), normalized(to), 1e-5f);
}

TEST(ClampMagnitude, ShortensOnlyLongVectors) {
  EXPECT_VEC3_WITHIN(clampMagnitude(Vec3(3, 0, 4), 2.5f), Vec3(1.5f, 0, 2), 1e-6f);
  EXPECT_EQ(clampMagnitude(Vec3(0.3f, 0, 0.4f), 2.5f), Vec3(0.3f, 0, 0.4f));
  // Zero length against a zero limit must not end in 0 / 0.
  EXPECT_EQ(clampMagnitude(Vec3(0.0f), 0.0f), Vec3(0.0f));
  EXPECT_FLOAT_EQ(magnitude(clampMagnitude(Vec2(6, 8), 5)), 5);
}

TEST(MoveTowards, StepsAtMostMaxDistanceAndStopsAtTheTarget) {
  const Vec3 target(10, 0, 0);
  EXPECT_VEC3_WITHIN(moveTowards(Vec3(0.0f), target, 3), Vec3(3, 0, 0), 1e-6f);
  // Only 1 unit is left for a step of 3, so the target itself is returned, exactly.
  EXPECT_EQ(moveTowards(Vec3(9, 0, 0), target, 3), target);
  EXPECT_EQ(moveTowards(target, target, 3), target);
  EXPECT_EQ(moveTowards(Vec2(0, 0), Vec2(0, 1), 2), Vec2(0, 1));
}

TEST(ApproximatelyEqual, WithinAHundredThousandth) {
  EXPECT_TRUE(approximatelyEqual(Vec3(1, 2, 3), Vec3(1, 2, 3 + 0.9e-5f)));
  EXPECT_FALSE(approximatelyEqual(Vec3(1, 2, 3), Vec3(1, 2, 3 + 1.1e-5f)));
  // The distance counts, not each component: 0.7e-5 on both axes is 0.99e-5 long, 0.8e-5 is
  // 1.13e-5.
  EXPECT_TRUE(approximatelyEqual(Vec2(0, 0), Vec2(0.7e-5f, 0.7e-5f)));
  EXPECT_FALSE(approximatelyEqual(Vec2(0, 0), Vec2(0.8e-5f, 0.8e-5f)));
}

TEST(Componentwise, ScaleMinMax) {
  EXPECT_EQ(scale(Vec3(1, 2, 3), Vec3(-1, 0.5f, 2)), Vec3(-1, 1, 6));
  EXPECT_EQ(min(Vec3(1, 5, -2), Vec3(3, 0, -1)), Vec3(1, 0, -2));
  EXPECT_EQ(max(Vec3(1, 5, -2), Vec3(3, 0, -1)), Vec3(3, 5, -1));
  EXPECT_EQ(lerp(Vec3(0.0f), Vec3(2, 4, 6), 2.0f), Vec3(2, 4, 6));
  EXPECT_EQ(lerpUnclamped(Vec2(0, 0), Vec2(1, 2), -1.0f), Vec2(-1, -2));
}

constexpr float kFrame = 1.0f / 60.0f;

TEST(SmoothDampVector, ConvergesAlongTheLineWithoutOvershoot) {
  const Vec3 start(0, 0, 0);
  // This vector is 13 long, from 9 + 16 + 144 = 169.
  const Vec3 target(3, -4, 12);
  Vec3 position = start;
  Vec3 velocity(0.0f);
  float travelled = 0.0f;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    const Vec3 previous = position;
    position = smoothDamp(position, target, velocity, 0.4f, kInfinity, kFrame);
    ASSERT_LE(distance(start, position), distance(start, target) + 1e-5f) << "frame " << frame;
    travelled += distance(previous, position);
  }
  EXPECT_TRUE(approximatelyEqual(position, target)) << position;
  // The summed steps equal the direct distance only if the path neither bends nor turns back.
  EXPECT_NEAR(travelled, 13.0f, 1e-3f);  // a straight path
}

TEST(SmoothDampVector, RespectsMaxSpeedAndMatchesTheFloatForm) {
  Vec3 position(0.0f);
  Vec3 velocity(0.0f);
  float x = 0.0f;
  float xVelocity = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 previous = position;
    // The motion runs along x alone, so the scalar form with the same limit must agree in each
    // frame, which also ties the two carried velocities together.
    position = smoothDamp(position, Vec3(50, 0, 0), velocity, 0.3f, 4.0f, kFrame);
    x = smoothDamp(x, 50.0f, xVelocity, 0.3f, 4.0f, kFrame);
    ASSERT_LE(distance(previous, position) / kFrame, 4.0f * 1.001f);
    ASSERT_FLOAT_EQ(position.x, x);
  }
}

TEST(SmoothDampVector, StopsOnTheTargetWhenAStepWouldPassIt) {
  // At this speed half a second would pass the target, 0.1 away. The step must end on it with the
  // velocity cleared.
  Vec2 velocity(30, 0);
  const Vec2 output = smoothDamp(Vec2(0.9f, 0), Vec2(1, 0), velocity, 0.01f, kInfinity, 0.5f);
  EXPECT_EQ(output, Vec2(1, 0));
  EXPECT_EQ(velocity, Vec2(0, 0));
}

}  // namespace
}  // namespace engine::math
