#include "engine/math/Rotation.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine::math {

namespace {

// Below this cosine of x (|x| within about 0.00006 degrees of 90) the y and
// z turns share one axis and only their combination is defined.
constexpr double kGimbalCosine = 1e-6;

// Radians to degrees in [0, 360). The test against 360 comes after the
// rounding to float, which can carry 359.99999999 up to 360.
float wrappedDegrees(double radians) {
  double wrapped = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float degrees = static_cast<float>(wrapped);
  return degrees >= 360.0f ? 0.0f : degrees;
}

Quat unitTurn(float degrees, const Vec3& unitAxis) {
  const float half = 0.5f * degrees * kDegToRad;
  const float s = std::sin(half);
  return Quat(std::cos(half), unitAxis.x * s, unitAxis.y * s, unitAxis.z * s);
}

}  // namespace

Quat fromEuler(const Vec3& degrees) {
  return unitTurn(degrees.y, kUp) * unitTurn(degrees.x, kRight) * unitTurn(degrees.z, kForward);
}

// With R = Ry * Rx * Rz, the matrix entries used below are
//   m12 = -sin x,  m10 = cos x sin z,  m11 = cos x cos z,
//   m02 = sin y cos x,  m22 = cos y cos x,
// and at x = +-90 degrees  m01 = sin(y -+ z),  m00 = cos(y -+ z).
Vec3 toEuler(const Quat& q) {
  // The matrix of q scaled by 2 / |q|^2, in double: near gimbal lock the
  // angles magnify any error in it, and a float normalisation is not exact.
  const double w = q.w, x = q.x, y = q.y, z = q.z;
  const double lengthSqr = w * w + x * x + y * y + z * z;
  if (!(lengthSqr > 0.0) || !std::isfinite(lengthSqr)) return Vec3(0.0f);
  const double s = 2.0 / lengthSqr;
  const double m00 = 1.0 - s * (y * y + z * z);
  const double m01 = s * (x * y - w * z);
  const double m02 = s * (x * z + w * y);
  const double m10 = s * (x * y + w * z);
  const double m11 = 1.0 - s * (x * x + z * z);
  const double m12 = s * (y * z - w * x);
  const double m22 = 1.0 - s * (x * x + y * y);

  const double cosX = std::hypot(m10, m11);
  const double angleX = std::atan2(-m12, cosX);
  double angleY = 0.0;
  double angleZ = 0.0;
  if (cosX > kGimbalCosine) {
    angleY = std::atan2(m02, m22);
    angleZ = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: put the whole turn on y.
    angleY = -m12 > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
  }
  return Vec3(wrappedDegrees(angleX), wrappedDegrees(angleY), wrappedDegrees(angleZ));
}

Quat angleAxis(float degrees, const Vec3& axis) {
  const Vec3 unitAxis = normalized(axis);
  if (unitAxis == Vec3(0.0f)) return identityRotation();
  return unitTurn(degrees, unitAxis);
}

void toAngleAxis(const Quat& rotation, float& degrees, Vec3& axis) {
  const Quat q = normalize(rotation);
  const Vec3 vector(q.x, q.y, q.z);
  const float sineHalf = magnitude(vector);
  degrees = 2.0f * std::atan2(sineHalf, q.w) * kRadToDeg;
  axis = sineHalf > 0.0f ? vector / sineHalf : kRight;
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = normalized(forward);
  if (f == Vec3(0.0f)) return identityRotation();
  const Vec3 right = cross(normalized(up), f);
  const float rightLength = magnitude(right);
  if (rightLength < 1e-6f) return fromToRotation(kForward, f);
  const Vec3 r = right / rightLength;
  const Vec3 u = cross(f, r);
  return normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 f = normalized(from);
  const Vec3 t = normalized(to);
  if (f == Vec3(0.0f) || t == Vec3(0.0f)) return identityRotation();
  const float cosine = dot(f, t);
  if (cosine >= 1.0f - 1e-6f) return identityRotation();
  if (cosine <= -1.0f + 1e-6f) {
    // Any axis across f will do; take the one away from the x axis if f is
    // close to it.
    Vec3 axis = cross(kRight, f);
    if (sqrMagnitude(axis) < 1e-6f) axis = cross(kUp, f);
    axis = normalized(axis);
    return Quat(0.0f, axis.x, axis.y, axis.z);
  }
  // Half-angle form: (1 + cos, sin * axis) normalises to the turn itself.
  const Vec3 c = cross(f, t);
  return normalize(Quat(1.0f + cosine, c.x, c.y, c.z));
}

Quat normalize(const Quat& q) {
  const float lengthSqr = dot(q, q);
  if (!(lengthSqr > 0.0f) || !std::isfinite(lengthSqr)) return identityRotation();
  const float inverseLength = 1.0f / std::sqrt(lengthSqr);
  return Quat(q.w * inverseLength, q.x * inverseLength, q.y * inverseLength, q.z * inverseLength);
}

Quat inverse(const Quat& q) {
  const float lengthSqr = dot(q, q);
  if (!(lengthSqr > 0.0f)) return identityRotation();
  return Quat(q.w / lengthSqr, -q.x / lengthSqr, -q.y / lengthSqr, -q.z / lengthSqr);
}

Quat slerpUnclamped(const Quat& a, const Quat& b, float t) {
  Quat end = b;
  float cosine = dot(a, b);
  if (cosine < 0.0f) {
    end = -b;
    cosine = -cosine;
  }
  // Nearly the same rotation: the arc is straight to float precision.
  if (cosine > 0.9995f) return normalize(a + (end - a) * t);
  const float theta = std::acos(cosine);
  const float sine = std::sin(theta);
  const float weightA = std::sin((1.0f - t) * theta) / sine;
  const float weightB = std::sin(t * theta) / sine;
  return normalize(a * weightA + end * weightB);
}

Quat slerp(const Quat& a, const Quat& b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

Quat nlerp(const Quat& a, const Quat& b, float t) {
  t = clamp01(t);
  const Quat end = dot(a, b) < 0.0f ? -b : b;
  return normalize(a * (1.0f - t) + end * t);
}

// From the turn a^-1 * b rather than acos(dot): accurate for small angles.
float angle(const Quat& a, const Quat& b) {
  const Quat turn = glm::conjugate(a) * b;
  const float sineHalf = magnitude(Vec3(turn.x, turn.y, turn.z));
  return 2.0f * std::atan2(sineHalf, std::fabs(turn.w)) * kRadToDeg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float total = angle(from, to);
  if (maxDegrees >= total) return to;
  return slerpUnclamped(from, to, maxDegrees / total);
}

}  // namespace engine::math
