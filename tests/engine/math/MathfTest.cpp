/*
 * Checks the scalar math functions: near-equality, angles, wrapping, interpolation, rounding,
 * damped motion and noise. Most of the simple functions are driven by tables of inputs and
 * expected results, chosen at the points where behaviour switches. The smoothDamp tests instead
 * feed each result and its velocity back into the next call, as a frame loop does, because the
 * velocity argument is the state that links the steps.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace engine::math {
namespace {

constexpr float kFloatStep = std::numeric_limits<float>::epsilon();  // spacing of floats at 1
constexpr float kDenormal = std::numeric_limits<float>::denorm_min();

struct NearCase {
  float a;
  float b;
  bool near;
};

TEST(Approximately, AtTheBoundary) {
  // Two limits are in play: a millionth of the larger magnitude, and a floor of eight denormal
  // steps near zero. The comparison is strict, so a difference of exactly eight steps is already
  // too far. At 1e6 the tolerance is about 1, and 1.0625 is the next float step beyond a
  // difference of 1.
  const std::vector<NearCase> cases = {
      {1.0f, 1.0f, true},
      {1.0f, 1.0f + 8 * kFloatStep, true},   // 9.5e-7 inside a tolerance of 1e-6
      {1.0f, 1.0f + 9 * kFloatStep, false},  // 1.07e-6 outside
      {-1.0f, -1.0f - 8 * kFloatStep, true},
      {-1.0f, -1.0f - 9 * kFloatStep, false},
      {1e6f, 1e6f + 1.0f, true},  // the tolerance grows with the larger value
      {1e6f, 1e6f + 1.0625f, false},
      {0.0f, 0.0f, true},
      {0.0f, -0.0f, true},
      {0.0f, 7 * kDenormal, true},  // the floor of eight denormal steps
      {0.0f, 8 * kDenormal, false},
      {-4 * kDenormal, 3 * kDenormal, true},
      {0.0f, 1e-30f, false},  // small is not zero
      {0.1f + 0.2f, 0.3f, true},
  };
  for (const NearCase& c : cases) {
    EXPECT_EQ(approximately(c.a, c.b), c.near) << c.a << " vs " << c.b;
    EXPECT_EQ(approximately(c.b, c.a), c.near) << "symmetric: " << c.b << " vs " << c.a;
  }
}

TEST(Approximately, NotANumberIsNeverNear) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A comparison with NaN is false, so the result has to come from a test for being near, not from
  // the negation of a test for being far.
  EXPECT_FALSE(approximately(nan, nan));
  EXPECT_FALSE(approximately(nan, 0.0f));
}

// Holds two arguments in call order: start and target for deltaAngle, value and length for repeat
// and pingPong.
struct UnaryCase {
  float a;
  float b;
  float expected;
};

TEST(Angles, DeltaAngleIsTheShortestSignedTurn) {
  // Results lie above -180 and up to 180, so a half turn is +180 whichever way it was asked for.
  // For 1000 to -1000 the difference is -2000, and adding six turns (2160) gives 160.
  const std::vector<UnaryCase> cases = {
      {0, 90, 90},     {0, 270, -90},  {350, 10, 20},  {10, 350, -20},
      {0, 180, 180},   {0, -180, 180}, {0, 540, 180},  {720, 0, 0},
      {-90, 90, 180},  {45, 45, 0},    {0, -190, 170}, {1000, -1000, 160},
  };
  for (const UnaryCase& c : cases) {
    EXPECT_FLOAT_EQ(deltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
  }
}

TEST(Angles, LerpAndMoveTowardsTakeTheShorterArc) {
  // The result is not wrapped: 350 plus half of the 20 degree turn is 360, not 0.
  EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(lerpAngle(10, 350, 0.5f), 0);
  EXPECT_FLOAT_EQ(lerpAngle(0, 90, 2.0f), 90);  // t is clamped
  EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 5), 355);
  // The step of 30 exceeds the 20 degrees left, so the target comes back as it was given, 10 and
  // not 370.
  EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 30), 10);
  EXPECT_FLOAT_EQ(moveTowardsAngle(10, 350, 5), 5);
}

TEST(Wrapping, RepeatIsAPositiveModulo) {
  // Negative values wrap upwards: -1 with length 3 is 2, and -720.25 plus three turns of 360 is
  // 359.75. The length itself is outside the range and gives 0.
  const std::vector<UnaryCase> cases = {
      {5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {0, 3, 0}, {-3, 3, 0}, {7.5f, 2.5f, 0}, {-0.5f, 2, 1.5f},
      {359.5f, 360, 359.5f}, {-720.25f, 360, 359.75f},
  };
  for (const UnaryCase& c : cases) {
    EXPECT_FLOAT_EQ(repeat(c.a, c.b), c.expected) << "repeat(" << c.a << ", " << c.b << ")";
  }
  EXPECT_EQ(positiveModulo(7, 3), 1);
  // The % operator gives -1 for -7 and 3, so a negative remainder needs the modulus added. A
  // remainder of 0 must stay 0 and not become 3.
  EXPECT_EQ(positiveModulo(-7, 3), 2);
  EXPECT_EQ(positiveModulo(-3, 3), 0);
}

TEST(Wrapping, PingPongBouncesBetweenZeroAndLength) {
  // The pattern repeats after twice the length. With length 2, -1 wraps to 3 in a period of 4, and
  // 3 is one past the peak, hence 1.
  const std::vector<UnaryCase> cases = {
      {0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}, {6.5f, 2, 1.5f},
  };
  for (const UnaryCase& c : cases) {
    EXPECT_FLOAT_EQ(pingPong(c.a, c.b), c.expected) << "pingPong(" << c.a << ", " << c.b << ")";
  }
}

TEST(Interpolation, LerpClampsAndInverseLerpGuardsAnEmptyRange) {
  EXPECT_FLOAT_EQ(lerp(2, 4, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(lerp(2, 4, -1), 2);
  EXPECT_FLOAT_EQ(lerp(2, 4, 3), 4);
  EXPECT_FLOAT_EQ(lerpUnclamped(2, 4, 3), 8);
  EXPECT_FLOAT_EQ(inverseLerp(2, 4, 3), 0.5f);
  // A reversed range works as well: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_FLOAT_EQ(inverseLerp(4, 2, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(inverseLerp(2, 4, 10), 1);
  // Start and end are equal, so the division by their difference has to be avoided; 0 is the
  // agreed answer.
  EXPECT_FLOAT_EQ(inverseLerp(2, 2, 5), 0);
  EXPECT_FLOAT_EQ(moveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(moveTowards(10, 0, 3), 7);
  EXPECT_FLOAT_EQ(moveTowards(0, 10, 20), 10);
}

TEST(Sign, ZeroCountsAsPositive) {
  EXPECT_EQ(sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so it takes the positive branch too.
  EXPECT_EQ(sign(-0.0f), 1.0f);
  EXPECT_EQ(sign(3.0f), 1.0f);
  EXPECT_EQ(sign(-1e-30f), -1.0f);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::vector<std::pair<double, double>> cases = {
      {0.5, 0},   {1.5, 2},  {2.5, 2},   {3.5, 4},   {-0.5, 0},  {-1.5, -2},
      {-2.5, -2}, {2.4, 2},  {2.6, 3},   {-2.6, -3}, {0, 0},     {1e9 + 0.5, 1e9},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(roundHalfEven(value), expected) << value;
    // Near 1e9 floats are 64 apart, so the last case loses its half in the cast and the float form
    // receives a whole number.
    EXPECT_EQ(roundHalfEven(static_cast<float>(value)), static_cast<float>(expected)) << value;
  }
}

// --- smooth damp -----------------------------------------------------------

constexpr float kFrame = 1.0f / 60.0f;

TEST(SmoothDamp, FirstStepMatchesTheSpringByHand) {
  // omega = 2 / smoothTime = 2, x = omega * dt = 0.2,
  // decay = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008) = 1 / 1.22108;
  // change = -10, spring = (0 + 2 * -10) * 0.1 = -2,
  // velocity = (0 - 2 * -2) * decay, output = 10 + (-10 - 2) * decay.
  float velocity = 0.0f;
  // The velocity is passed by reference and rewritten on each call. Here the output is about 0.173
  // and the velocity about 3.276.
  const float output = smoothDamp(0.0f, 10.0f, velocity, 1.0f, kInfinity, 0.1f);
  EXPECT_NEAR(output, 10.0f - 12.0f / 1.22108f, 1e-5f);
  EXPECT_NEAR(velocity, 4.0f / 1.22108f, 1e-5f);
}

TEST(SmoothDamp, ConvergesWithoutOvershoot) {
  for (const float smoothTime : {0.05f, 0.3f, 1.0f, 3.0f}) {
    float value = -5.0f;
    float velocity = 0.0f;
    // Thirty seconds of frames is ten times the longest smoothTime, enough for the slowest spring
    // to settle.
    for (int frame = 0; frame < 60 * 30; ++frame) {
      const float previous = value;
      value = smoothDamp(value, 20.0f, velocity, smoothTime, kInfinity, kFrame);
      ASSERT_GE(value, previous) << "turned back, smoothTime " << smoothTime;
      ASSERT_LE(value, 20.0f) << "overshot, smoothTime " << smoothTime;
    }
    EXPECT_NEAR(value, 20.0f, 1e-3f) << "smoothTime " << smoothTime;
    EXPECT_NEAR(velocity, 0.0f, 1e-2f) << "smoothTime " << smoothTime;
  }
}

TEST(SmoothDamp, LandsExactlyOnTheTargetWhenAStepWouldPassIt) {
  // A fast spring and a long step would carry the value past the target.
  float velocity = 50.0f;
  const float output = smoothDamp(9.9f, 10.0f, velocity, 0.01f, kInfinity, 0.5f);
  EXPECT_EQ(output, 10.0f);
  // The velocity is cleared along with the landing, or the next call would start with motion left
  // over from this step.
  EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, RespectsMaxSpeed) {
  float value = 0.0f;
  float velocity = 0.0f;
  const float maxSpeed = 2.0f;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    const float previous = value;
    value = smoothDamp(value, 100.0f, velocity, 0.5f, maxSpeed, kFrame);
    // The small slack covers rounding, since the difference of two positions is divided by a short
    // frame time.
    ASSERT_LE((value - previous) / kFrame, maxSpeed * 1.001f) << "frame " << frame;
  }
  // Twenty seconds at 2 units per second at most.
  EXPECT_LE(value, 40.0f);
  // The lower bound shows that the value really travels at about the limit: only the short run-up
  // keeps it below 40.
  EXPECT_GT(value, 35.0f);
}

TEST(SmoothDamp, ZeroStepOrRestingAtTheTargetChangesNothing) {
  float velocity = 3.0f;
  // With no time elapsed both the value and the incoming velocity of 3 must survive, and nothing
  // may be divided by the step.
  EXPECT_EQ(smoothDamp(1.0f, 5.0f, velocity, 0.3f, kInfinity, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 3.0f);

  velocity = 0.0f;
  EXPECT_EQ(smoothDamp(5.0f, 5.0f, velocity, 0.3f, kInfinity, kFrame), 5.0f);
  EXPECT_EQ(velocity, 0.0f);  // not 0 / 0
}

TEST(SmoothDamp, AngleTakesTheShorterArc) {
  float angle = 350.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    angle = smoothDampAngle(angle, 10.0f, velocity, 0.2f, kInfinity, kFrame);
  }
  EXPECT_NEAR(angle, 370.0f, 1e-3f);  // up through 360, not down through 180
}

// --- noise -------------------------------------------------------------------

TEST(PerlinNoise, StaysInZeroToOneAndVaries) {
  // Each extreme starts at the opposite end of the range, so the samples have to pull them apart.
  // Within these loops i * 0.173 and j * 0.219 are whole only at index 0, which keeps nearly all
  // samples off the lattice, where the noise is flat at 0.5.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = -200; i < 200; ++i) {
    for (int j = -200; j < 200; ++j) {
      const float n = perlinNoise(i * 0.173f, j * 0.219f);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      lowest = std::fmin(lowest, n);
      highest = std::fmax(highest, n);
    }
  }
  EXPECT_LT(lowest, 0.2f);
  EXPECT_GT(highest, 0.8f);
}

TEST(PerlinNoise, IsDeterministicAndSmooth) {
  for (const float x : {0.3f, 12.75f, -40.1f, 1234.5f}) {
    const float y = x * 0.7f + 3.1f;
    EXPECT_EQ(perlinNoise(x, y), perlinNoise(x, y));
    // A small step moves the value a little: no jumps at cell edges.
    EXPECT_NEAR(perlinNoise(x, y), perlinNoise(x + 1e-3f, y), 5e-3f);
  }
  EXPECT_FLOAT_EQ(perlinNoise(3.0f, -7.0f), 0.5f);  // zero on the lattice
  // The centres of two neighbouring cells differ, so the pattern does not simply repeat from cell
  // to cell.
  EXPECT_NE(perlinNoise(0.5f, 0.5f), perlinNoise(1.5f, 0.5f));
}

TEST(PerlinNoise, OddInputGivesAValueNotACrash) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(perlinNoise(nan, 0.0f), 0.5f);
  EXPECT_EQ(perlinNoise(0.0f, kInfinity), 0.5f);
  // These values are finite, so a check for NaN and infinity lets them pass, yet they are far
  // beyond what an int cell index can hold.
  const float huge = perlinNoise(3e38f, -3e38f);
  EXPECT_GE(huge, 0.0f);
  EXPECT_LE(huge, 1.0f);
}

}  // namespace
}  // namespace engine::math
