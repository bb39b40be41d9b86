/*
 * Builds the matrices that place objects and cameras, and applies them to points and directions.
 * Rotations are normalised before use, so a slightly drifted quaternion adds no scaling. A
 * camera's view matrix is composed directly from its position and rotation, and the look-at form
 * first turns its target into such a rotation.
 */
#include "engine/math/Matrix.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

namespace engine::math {

Mat4 trs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(normalize(rotation));
  // Scaling the columns equals multiplying by the scale on the right, so scale acts along the
  // object's own axes before rotation.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

Vec3 multiplyPoint(const Mat4& m, const Vec3& point) {
  const Vec4 result = m * Vec4(point, 1.0f);
  // With w at 0 the point has no finite image, so xyz comes back undivided.
  return result.w != 0.0f ? Vec3(result) / result.w : Vec3(result);
}

Vec3 multiplyPoint3x4(const Mat4& m, const Vec3& point) { return Vec3(m * Vec4(point, 1.0f)); }

Vec3 multiplyVector(const Mat4& m, const Vec3& vector) { return Vec3(m * Vec4(vector, 0.0f)); }

Mat4 inverse(const Mat4& m) { return glm::inverse(m); }

// The negated comparisons also catch NaN, such as an aspect of 0 / 0.
Mat4 perspective(float fieldOfViewDegrees, float aspect, float near, float far) {
  // A window of zero size or a broken camera setting must not stop the game.
  if (!(aspect > 0.0f) || !(fieldOfViewDegrees > 0.0f && fieldOfViewDegrees < 180.0f) ||
      near == far) {
    return Mat4(1.0f);
  }
  return glm::perspectiveLH_NO(fieldOfViewDegrees * kDegToRad, aspect, near, far);
}

// The inverse of a rigid placement: un-move, then un-rotate.
Mat4 worldToCamera(const Vec3& position, const Quat& rotation) {
  Mat4 m = glm::mat4_cast(inverse(normalize(rotation)));
  // The position must be turned into camera axes before negating: an unrotated camera at (0, 0,
  // -10) gets translation (0, 0, 10), putting the world origin 10 ahead.
  m[3] = Vec4(-Vec3(m * Vec4(position, 0.0f)), 1.0f);
  return m;
}

Mat4 lookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
  return worldToCamera(eye, lookRotation(target - eye, up));
}

}  // namespace engine::math
