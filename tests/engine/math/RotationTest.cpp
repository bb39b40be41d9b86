/*
 * Checks quaternion rotations: building them from Euler angles, an axis, or directions, taking
 * them apart again, and blending between them. Most tests compare what a rotation does, either by
 * turning known vectors or through a same-rotation check, because a quaternion and its negative
 * are the same turn. Exact equality is kept for cases that must return a fixed value, such as the
 * identity or the target itself. Angles are in degrees throughout.
 */
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Near.h"
#include "engine/math/Vector.h"

namespace engine::math {
namespace {

struct TurnCase {
  Vec3 euler;
  Vec3 input;
  Vec3 expected;
};

// Each case tells the z, x, y order apart from the other orders.
TEST(Euler, TurnsAboutZThenXThenY) {
  // The single turns fix the signs, the combined ones fix the order. For (90, 90, 90) the roll
  // leaves forward alone, the pitch takes it down, and the yaw leaves down alone.
  const std::vector<TurnCase> cases = {
      {{0, 90, 0}, kForward, kRight},  // left-handed: yaw carries forward to right
      {{90, 0, 0}, kForward, -kUp},    // positive pitch looks down
      {{0, 0, 90}, kRight, kUp},       // positive roll lifts the right side
      {{90, 90, 0}, kRight, -kForward},
      {{0, 90, 90}, kRight, kUp},  // z first: right goes up, and yaw leaves up alone
      {{90, 0, 90}, kRight, kForward},  // z then x: right -> up -> forward
      {{90, 90, 90}, kForward, Vec3(0, -1, 0)},
  };
  for (const TurnCase& c : cases) {
    EXPECT_VEC3_WITHIN(rotate(fromEuler(c.euler), c.input), c.expected, 1e-6f) << c.euler;
  }
}

TEST(Euler, MatchesTheProductOfSingleTurns) {
  const Vec3 euler(30, 45, 60);
  // The rightmost factor acts first, so this product reads z, x, y from right to left.
  const Quat expected = angleAxis(45, kUp) * angleAxis(30, kRight) * angleAxis(60, kForward);
  EXPECT_SAME_ROTATION(fromEuler(euler), expected);
}

struct EulerCase {
  Vec3 input;
  Vec3 decomposed;
};

TEST(Euler, DecomposesIntoZeroTo360) {
  // At a pitch of 90 or 270 the y and z turns share one axis, so only their combination can be
  // recovered. The decomposition puts it all in y and sets z to 0: 30 - 20 = 10 looking down, 30 +
  // 20 = 50 looking up.
  const std::vector<EulerCase> cases = {
      {{30, 45, 60}, {30, 45, 60}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 90, 0}, {0, 90, 0}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{10, 200, 350}, {10, 200, 350}},
      {{80, 10, 20}, {80, 10, 20}},
      {{300, 120, 45}, {300, 120, 45}},
      {{0, 720.5f, -0.5f}, {0, 0.5f, 359.5f}},
      {{120, 0, 0}, {60, 180, 180}},  // pitch past 90 comes back as the same turn flipped
      {{90, 30, 20}, {90, 10, 0}},    // looking down: z folds into y (y - z)
      {{270, 30, 20}, {270, 50, 0}},  // looking up: y + z
  };
  for (const EulerCase& c : cases) {
    const Vec3 angles = toEuler(fromEuler(c.input));
    EXPECT_VEC3_WITHIN(angles, c.decomposed, 2e-3f) << "from " << c.input;
    // Different angles can describe one turn, so the rebuilt rotation is compared with the input
    // as well as the numbers.
    EXPECT_SAME_ROTATION(fromEuler(angles), fromEuler(c.input));
  }
}

TEST(Euler, EveryDecompositionIsInRangeAndRoundTrips) {
  // The strides do not divide 360, so later turns sample other angles than the first.
  for (float x = -720; x <= 720; x += 37) {
    for (float y = -720; y <= 720; y += 53) {
      for (float z = -720; z <= 720; z += 71) {
        const Quat q = fromEuler(x, y, z);
        const Vec3 angles = toEuler(q);
        for (int axis = 0; axis < 3; ++axis) {
          ASSERT_GE(angles[axis], 0.0f);
          ASSERT_LT(angles[axis], 360.0f);
        }
        ASSERT_TRUE(testing::sameRotation(fromEuler(angles), q)) << Vec3(x, y, z);
      }
    }
  }
  // A turn a hair below zero must not come back as 360.
  EXPECT_LT(toEuler(fromEuler(0, -1e-5f, 0)).y, 360.0f);
}

TEST(AngleAxis, RoundTripsAndGuardsAZeroAxis) {
  float degrees = 0;
  Vec3 axis(0.0f);
  // The axis goes in with a length other than 1 and must come back as a unit vector.
  toAngleAxis(angleAxis(120, Vec3(2, 2, 0)), degrees, axis);
  EXPECT_NEAR(degrees, 120, 1e-4f);
  EXPECT_VEC3_WITHIN(axis, normalized(Vec3(1, 1, 0)), 1e-6f);

  toAngleAxis(identityRotation(), degrees, axis);
  EXPECT_EQ(degrees, 0);
  // A rotation by zero has no axis of its own; right is the fixed answer, so callers still get a
  // unit vector.
  EXPECT_EQ(axis, kRight);

  EXPECT_EQ(angleAxis(45, Vec3(0.0f)), identityRotation());
  EXPECT_SAME_ROTATION(angleAxis(90, kUp), fromEuler(0, 90, 0));
}

TEST(LookRotation, PointsForwardWithUpInThePlane) {
  const Vec3 forward(1, 2, -3);
  const Quat q = lookRotation(forward);
  EXPECT_VEC3_WITHIN(rotate(q, kForward), normalized(forward), 1e-6f);
  const Vec3 up = rotate(q, kUp);
  // The cross product is the level sideways direction. An up vector perpendicular to it has no
  // sideways tilt.
  EXPECT_NEAR(dot(up, cross(kUp, forward)), 0, 1e-6f);  // no roll
  EXPECT_GT(up.y, 0);

  EXPECT_SAME_ROTATION(lookRotation(kForward), identityRotation());
  EXPECT_SAME_ROTATION(lookRotation(kRight), fromEuler(0, 90, 0));
  EXPECT_SAME_ROTATION(lookRotation(-kForward), fromEuler(0, 180, 0));
  // A roll of 90 lifts right to up, so it takes three quarters of a turn to bring up over to
  // right.
  EXPECT_SAME_ROTATION(lookRotation(kForward, kRight), fromEuler(0, 0, 270));
}

TEST(LookRotation, DegenerateInputStillGivesARotation) {
  EXPECT_EQ(lookRotation(Vec3(0.0f)), identityRotation());
  // These directions are parallel to the default up, so their cross product is zero and a
  // substitute is needed. Only the forward direction is checked, which leaves the roll open.
  for (const Vec3& forward : {kUp, Vec3(0, -5, 0), Vec3(0, 1e-3f, 0)}) {
    const Quat q = lookRotation(forward);
    EXPECT_NEAR(dot(q, q), 1, 1e-6f) << forward;
    EXPECT_VEC3_WITHIN(rotate(q, kForward), normalized(forward), 1e-6f);
  }
  // A zero up is parallel to everything.
  EXPECT_VEC3_WITHIN(rotate(lookRotation(kRight, Vec3(0.0f)), kForward), kRight, 1e-6f);
}

struct FromToCase {
  Vec3 from;
  Vec3 to;
};

TEST(FromToRotation, CarriesOneDirectionOntoTheOther) {
  // Opposite directions have a zero cross product and need some perpendicular axis for the half
  // turn. The last pair differs only in length and must give no turn.
  const std::vector<FromToCase> cases = {
      {kRight, kUp}, {Vec3(1, 2, 3), Vec3(-2, 0.5f, 1)}, {kRight, -kRight},
      {kUp, -kUp},   {kForward, -kForward},              {Vec3(1, 1, 1), Vec3(-1, -1, -1)},
      {kForward, kForward * 3.0f},
  };
  for (const FromToCase& c : cases) {
    const Quat q = fromToRotation(c.from, c.to);
    EXPECT_VEC3_WITHIN(rotate(q, normalized(c.from)), normalized(c.to), 1e-5f) << c.from << c.to;
    // Equal angles show that no extra twist about the target direction has crept in.
    EXPECT_NEAR(angle(identityRotation(), q), angle(c.from, c.to), 1e-3f) << "shortest turn";
  }
  EXPECT_EQ(fromToRotation(Vec3(0.0f), kUp), identityRotation());
}

TEST(Interpolation, SlerpKeepsConstantSpeedNlerpDoesNot) {
  const Quat a = identityRotation();
  const Quat b = angleAxis(170, kUp);
  EXPECT_NEAR(angle(a, slerp(a, b, 0.25f)), 42.5f, 1e-3f);
  // The normalised blend lags here: it has turned about 35.8 degrees where constant speed gives
  // 42.5.
  EXPECT_GT(std::fabs(angle(a, nlerp(a, b, 0.25f)) - 42.5f), 1.0f);
  // Both agree half way, by symmetry.
  EXPECT_SAME_ROTATION(slerp(a, b, 0.5f), nlerp(a, b, 0.5f));
  EXPECT_SAME_ROTATION(lerp(a, b, 0.5f), angleAxis(85, kUp));
}

TEST(Interpolation, TakesTheShortWayAndClamps) {
  const Quat a = identityRotation();
  // The quaternion for 270 has a negative dot product with the identity, so one side must be
  // negated. Without that, half way would be 135 and not -45.
  const Quat b = angleAxis(270, kUp);  // the same as -90
  EXPECT_SAME_ROTATION(slerp(a, b, 0.5f), angleAxis(-45, kUp));
  EXPECT_SAME_ROTATION(nlerp(a, b, 0.5f), angleAxis(-45, kUp));
  EXPECT_SAME_ROTATION(slerp(a, angleAxis(40, kUp), 2.0f), angleAxis(40, kUp));
  // Without the clamp a t of 2 goes on past the target, 2 * 40 = 80 degrees.
  EXPECT_SAME_ROTATION(slerpUnclamped(a, angleAxis(40, kUp), 2.0f), angleAxis(80, kUp));
  EXPECT_SAME_ROTATION(nlerp(a, angleAxis(40, kUp), -1.0f), a);
  // Nearly equal rotations fall back to a straight blend.
  const Quat c = angleAxis(0.01f, kRight);
  EXPECT_SAME_ROTATION(slerp(a, c, 0.5f), angleAxis(0.005f, kRight));
}

TEST(QuatAngle, IsAccurateForSmallTurnsAndIgnoresTheSign) {
  const Quat q = fromEuler(10, 20, 30);
  EXPECT_NEAR(angle(q, q * angleAxis(30, Vec3(1, 1, 0))), 30, 1e-4f);
  EXPECT_NEAR(angle(q, -q), 0, 1e-4f);
  // The cosine of the half angle is about 1 - 4e-9, which rounds to 1 in float, so an arc cosine
  // would report 0.
  EXPECT_NEAR(angle(identityRotation(), angleAxis(0.01f, kUp)), 0.01f, 1e-6f);
  EXPECT_NEAR(angle(identityRotation(), angleAxis(350, kUp)), 10, 1e-4f);
}

TEST(RotateTowards, StepsAtMostMaxDegrees) {
  const Quat from = identityRotation();
  const Quat to = angleAxis(90, kForward);
  EXPECT_SAME_ROTATION(rotateTowards(from, to, 10), angleAxis(10, kForward));
  EXPECT_EQ(rotateTowards(from, to, 100), to);
  // No angle is left between the two, so the step must not be divided by it.
  EXPECT_EQ(rotateTowards(to, to, 5), to);
}

TEST(QuatApproximatelyEqual, WithinAFewTenthsOfADegree) {
  const Quat q = fromEuler(5, 70, -20);
  // Both signs stand for one rotation, so the sign of the dot product must not count.
  EXPECT_TRUE(approximatelyEqual(q, -q));
  EXPECT_TRUE(approximatelyEqual(q, q * angleAxis(0.1f, kUp)));
  EXPECT_FALSE(approximatelyEqual(q, q * angleAxis(0.2f, kUp)));
}

TEST(QuatBasics, InverseAndNormalize) {
  const Quat q = fromEuler(33, -12, 71);
  EXPECT_SAME_ROTATION(q * inverse(q), identityRotation());
  EXPECT_VEC3_WITHIN(rotate(inverse(q), rotate(q, Vec3(1, 2, 3))), Vec3(1, 2, 3), 1e-5f);
  // A zero quaternion cannot be scaled to unit length, so the identity takes its place.
  EXPECT_EQ(normalize(Quat(0, 0, 0, 0)), identityRotation());
  const Quat scaled = normalize(Quat(2, 0, 0, 0));
  EXPECT_FLOAT_EQ(scaled.w, 1);
  EXPECT_FLOAT_EQ(dot(normalize(Quat(1, 2, 3, 4)), normalize(Quat(1, 2, 3, 4))), 1);
}

}  // namespace
}  // namespace engine::math
