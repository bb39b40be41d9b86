/*
 * Implements the longer vector operations: projection, angles, length limits and stepping towards
 * a target. The 2D and 3D forms of clamping and stepping share one template each, and both
 * smoothDamp forms hand over to a common step that works on the caller's velocity.
 */
#include "engine/math/Vector.h"

#include "engine/math/detail/SmoothDamp.h"

namespace engine::math {

Vec3 project(const Vec3& v, const Vec3& onNormal) {
  const float normalSqr = sqrMagnitude(onNormal);
  // Guards the division below. Normals shorter than about 0.00035 count as zero, and
  // projectOnPlane then returns v unchanged.
  if (normalSqr < std::numeric_limits<float>::epsilon()) return Vec3(0.0f);
  // Dividing by the squared length cancels the normal's own length: v (3, 4, 0) on (0, 2, 0) gives
  // 8 / 4 = 2, hence (0, 4, 0).
  return onNormal * (dot(v, onNormal) / normalSqr);
}

Vec3 projectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - project(v, planeNormal); }

// atan2 of the sine and cosine parts stays accurate for tiny and nearly
// opposite angles, where acos of the dot product loses most of its digits.
float angle(const Vec2& from, const Vec2& to) {
  if (sqrMagnitude(from) == 0.0f || sqrMagnitude(to) == 0.0f) return 0.0f;
  // This is the z of the 3D cross product; dropping its sign keeps the result within 0..180, and
  // signedAngle puts the sign back.
  const float sine = std::fabs(from.x * to.y - from.y * to.x);
  return std::atan2(sine, dot(from, to)) * kRadToDeg;
}

float angle(const Vec3& from, const Vec3& to) {
  if (sqrMagnitude(from) == 0.0f || sqrMagnitude(to) == 0.0f) return 0.0f;
  return std::atan2(magnitude(cross(from, to)), dot(from, to)) * kRadToDeg;
}

// Since sign(0) is 1, exactly opposite directions give +180. From (1, 0) to (0, 1) is +90, and the
// reverse is -90.
float signedAngle(const Vec2& from, const Vec2& to) {
  return angle(from, to) * sign(from.x * to.y - from.y * to.x);
}

// The axis only chooses the sign; the size is the full angle between the vectors, not the turn
// measured around the axis.
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  return angle(from, to) * sign(dot(axis, cross(from, to)));
}

namespace {

template <typename V>
V clampMagnitudeOf(const V& v, float maxLength) {
  const float lengthSqr = sqrMagnitude(v);
  // Comparing squares spares short vectors the square root, and a zero vector returns here, before
  // the division.
  if (lengthSqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(lengthSqr));
}

template <typename V>
V moveTowardsOf(const V& current, const V& target, float maxDistance) {
  const V toTarget = target - current;
  const float distanceSqr = sqrMagnitude(toTarget);
  // The zero test avoids dividing by zero below. A negative maxDistance never counts as arrival,
  // so it steps away from the target: -1 at distance 2 ends at distance 3.
  if (distanceSqr == 0.0f || (maxDistance >= 0.0f && distanceSqr <= maxDistance * maxDistance)) {
    return target;
  }
  return current + toTarget * (maxDistance / std::sqrt(distanceSqr));
}

}  // namespace

Vec2 clampMagnitude(const Vec2& v, float maxLength) { return clampMagnitudeOf(v, maxLength); }
Vec3 clampMagnitude(const Vec3& v, float maxLength) { return clampMagnitudeOf(v, maxLength); }

Vec2 moveTowards(const Vec2& current, const Vec2& target, float maxDistance) {
  return moveTowardsOf(current, target, maxDistance);
}
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  return moveTowardsOf(current, target, maxDistance);
}

Vec2 smoothDamp(const Vec2& current, const Vec2& target, Vec2& velocity, float smoothTime,
                float maxSpeed, float dt) {
  // The vector is passed whole, not per axis, because the speed cap applies to its length.
  return detail::smoothDampStep(current, target, velocity, smoothTime, maxSpeed, dt);
}
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float maxSpeed, float dt) {
  return detail::smoothDampStep(current, target, velocity, smoothTime, maxSpeed, dt);
}

}  // namespace engine::math
