/*
 * Compares vectors and rotations within a tolerance and reports both values when they differ. The
 * macros at the end wrap two functions that return an AssertionResult, whose message is built with
 * the stream operators defined first. Those operators sit in the namespaces of their types, where
 * argument-dependent lookup finds them.
 */
#pragma once
// Near-equality assertions for vectors and rotations, with readable failure
// messages (gtest prints glm values and colours through the printers below).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Rotation.h"
#include "engine/math/Types.h"

namespace glm {
// gtest prints values through operator<< found next to the type.
inline std::ostream& operator<<(std::ostream& out, const vec2& v) {
  return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const vec3& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, const vec4& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
// Prints w first, then x, y and z.
inline std::ostream& operator<<(std::ostream& out, const quat& q) {
  return out << "quat(w " << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
}
}  // namespace glm

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color& c) {
  return out << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

namespace engine::testing {

// Each component is checked by itself and the limit is inclusive, so a point off by the full
// tolerance on all three axes still passes. A NaN component fails, since its comparison is false.
inline ::testing::AssertionResult vecNear(const Vec3& actual, const Vec3& expected,
                                          float tolerance = 1e-4f) {
  if (std::fabs(actual.x - expected.x) <= tolerance &&
      std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of "
                                       << expected;
}

// Same rotation (q and -q alike), compared by the angle between them.
inline ::testing::AssertionResult sameRotation(const Quat& actual, const Quat& expected,
                                               float toleranceDegrees = 1e-3f) {
  // The angle is in degrees, like the tolerance.
  const float degrees = math::angle(actual, expected);
  if (degrees <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is " << degrees << " degrees from "
                                       << expected;
}

}  // namespace engine::testing

// The leading :: lets the macros work from any namespace. They expand to EXPECT_TRUE, so a failure
// is reported and the test goes on.
#define EXPECT_VEC3_WITHIN(actual, expected, tolerance) \
  EXPECT_TRUE(::engine::testing::vecNear((actual), (expected), (tolerance)))
#define EXPECT_SAME_ROTATION(actual, expected) \
  EXPECT_TRUE(::engine::testing::sameRotation((actual), (expected)))
// Uses the default tolerance of 1e-4 per component; larger coordinates may need the form that
// takes one.
#define EXPECT_VEC3_NEAR(actual, expected) EXPECT_TRUE(::engine::testing::vecNear((actual), (expected)))
// The same check as EXPECT_SAME_ROTATION, with the default limit of 0.001 degrees.
#define EXPECT_ROT_NEAR(actual, expected) EXPECT_TRUE(::engine::testing::sameRotation((actual), (expected)))
