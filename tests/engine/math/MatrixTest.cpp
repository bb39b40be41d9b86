/*
 * Checks how transform, camera and projection matrices act on points whose images can be worked
 * out by hand. Points are pushed through each matrix, and in one case back through its inverse, so
 * the order of the combined steps is tested and not the matrix elements.
 */
#include "engine/math/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Near.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

namespace engine::math {
namespace {

TEST(Trs, ScalesThenRotatesThenMoves) {
  const Mat4 m = trs(Vec3(10, 0, 0), fromEuler(0, 90, 0), Vec3(2, 3, 4));
  // (0, 0, 1) -> scaled (0, 0, 4) -> turned (4, 0, 0) -> moved (14, 0, 0).
  EXPECT_VEC3_WITHIN(multiplyPoint3x4(m, kForward), Vec3(14, 0, 0), 1e-5f);
  // Up is scaled to (0, 3, 0), left alone by the yaw, then moved by 10 along x.
  EXPECT_VEC3_WITHIN(multiplyPoint(m, kUp), Vec3(10, 3, 0), 1e-5f);
  EXPECT_VEC3_WITHIN(multiplyVector(m, kForward), Vec3(4, 0, 0), 1e-5f);  // no translation
  EXPECT_VEC3_WITHIN(multiplyPoint3x4(inverse(m), Vec3(14, 0, 0)), kForward, 1e-5f);
}

TEST(Camera, WorldToCameraPutsWhatTheCameraSeesOnPlusZ) {
  const Vec3 eye(0, 5, -10);
  const Vec3 target(0, 5, 0);
  const Mat4 view = lookAt(eye, target);
  EXPECT_VEC3_WITHIN(multiplyPoint3x4(view, target), Vec3(0, 0, 10), 1e-5f);
  EXPECT_VEC3_WITHIN(multiplyPoint3x4(view, Vec3(1, 6, 0)), Vec3(1, 1, 10), 1e-5f);

  // A camera turned to look along +x sees the point ahead on its +z.
  const Mat4 turned = worldToCamera(Vec3(0.0f), fromEuler(0, 90, 0));
  EXPECT_VEC3_WITHIN(multiplyPoint3x4(turned, Vec3(3, 0, 0)), Vec3(0, 0, 3), 1e-5f);
  // The view undoes the camera's yaw. That yaw carries right to back, so a point 2 behind the
  // origin lands 2 to the right.
  EXPECT_VEC3_WITHIN(multiplyPoint3x4(turned, Vec3(0, 0, -2)), Vec3(2, 0, 0), 1e-5f);
}

TEST(Camera, PerspectiveMapsNearAndFarToTheDepthRange) {
  const Mat4 projection = perspective(60, 16.0f / 9.0f, 0.5f, 100);
  EXPECT_NEAR(multiplyPoint(projection, Vec3(0, 0, 0.5f)).z, -1, 1e-5f);
  EXPECT_NEAR(multiplyPoint(projection, Vec3(0, 0, 100)).z, 1, 1e-4f);
  // The top edge of the view at depth d is d * tan(30 degrees).
  const float depth = 10;
  EXPECT_NEAR(multiplyPoint(projection, Vec3(0, depth * std::tan(30 * kDegToRad), depth)).y, 1,
              1e-5f);
}

TEST(Camera, DegeneratePerspectiveGivesIdentity) {
  // Zero aspect, zero field of view and equal near and far planes would each put a zero in a
  // divisor.
  EXPECT_EQ(perspective(60, 0, 0.1f, 10), Mat4(1.0f));
  EXPECT_EQ(perspective(0, 1, 0.1f, 10), Mat4(1.0f));
  EXPECT_EQ(perspective(60, 1, 1, 1), Mat4(1.0f));
}

}  // namespace
}  // namespace engine::math
