#pragma once
// Near-equality assertions for vectors and rotations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Types.h"

namespace engine::testing {

inline ::testing::AssertionResult vecNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
  for (int i = 0; i < 3; ++i)
    if (std::fabs(a[i] - b[i]) > tolerance)
      return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                           << b.y << ", " << b.z << ")";
  return ::testing::AssertionSuccess();
}

// Rotations q and -q are the same turn.
inline ::testing::AssertionResult rotNear(const Quat& a, const Quat& b, float tolerance = 1e-4f) {
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  if (1.0f - d > tolerance)
    return ::testing::AssertionFailure() << "rotations differ: |dot| = " << d;
  return ::testing::AssertionSuccess();
}

}  // namespace engine::testing

#define EXPECT_VEC3_NEAR(a, b) EXPECT_TRUE(::engine::testing::vecNear((a), (b)))
#define EXPECT_ROT_NEAR(a, b) EXPECT_TRUE(::engine::testing::rotNear((a), (b)))
