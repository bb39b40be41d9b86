#pragma once
// Vector helpers on the glm types of Types.h. Angles in degrees. The small
// ones are inline: they run many times per frame.
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Types.h"

namespace engine::math {

// Below this length a vector has no usable direction.
inline constexpr float kNormalizeEpsilon = 1e-5f;

inline float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
inline float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float dot(const Vec4& a, const Vec4& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float sqrMagnitude(const Vec2& v) { return dot(v, v); }
inline float sqrMagnitude(const Vec3& v) { return dot(v, v); }
inline float sqrMagnitude(const Vec4& v) { return dot(v, v); }
inline float magnitude(const Vec2& v) { return std::sqrt(sqrMagnitude(v)); }
inline float magnitude(const Vec3& v) { return std::sqrt(sqrMagnitude(v)); }
inline float magnitude(const Vec4& v) { return std::sqrt(sqrMagnitude(v)); }
inline float distance(const Vec2& a, const Vec2& b) { return magnitude(a - b); }
inline float distance(const Vec3& a, const Vec3& b) { return magnitude(a - b); }

// Unit vector along v, or the zero vector when v is shorter than 1e-5.
inline Vec2 normalized(const Vec2& v) {
  const float length = magnitude(v);
  return length > kNormalizeEpsilon ? v / length : Vec2(0.0f);
}
inline Vec3 normalized(const Vec3& v) {
  const float length = magnitude(v);
  return length > kNormalizeEpsilon ? v / length : Vec3(0.0f);
}

// Componentwise product, minimum and maximum.
inline Vec2 scale(const Vec2& a, const Vec2& b) { return a * b; }
inline Vec3 scale(const Vec3& a, const Vec3& b) { return a * b; }
inline Vec2 min(const Vec2& a, const Vec2& b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
inline Vec2 max(const Vec2& a, const Vec2& b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
inline Vec3 min(const Vec3& a, const Vec3& b) {
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}
inline Vec3 max(const Vec3& a, const Vec3& b) {
  return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}

inline Vec2 lerpUnclamped(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
inline Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Vec4 lerpUnclamped(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
inline Vec4 lerp(const Vec4& a, const Vec4& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

// Same point within 1e-5 (squared distance below 1e-10).
inline bool approximatelyEqual(const Vec2& a, const Vec2& b) { return sqrMagnitude(a - b) < 1e-10f; }
inline bool approximatelyEqual(const Vec3& a, const Vec3& b) { return sqrMagnitude(a - b) < 1e-10f; }
inline bool approximatelyEqual(const Vec4& a, const Vec4& b) { return sqrMagnitude(a - b) < 1e-10f; }

// Every component a finite number (no NaN, no infinity).
inline bool isFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool isFinite(const Quat& q) { return isFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

// The part of v along onNormal (any length); zero for a zero normal.
Vec3 project(const Vec3& v, const Vec3& onNormal);
// The part of v across the plane through the origin with this normal.
Vec3 projectOnPlane(const Vec3& v, const Vec3& planeNormal);
// Mirror of direction off a surface with the unit normal.
inline Vec3 reflect(const Vec3& direction, const Vec3& normal) {
  return direction - 2.0f * dot(normal, direction) * normal;
}

// Unsigned angle between two directions, 0..180; 0 when either is zero.
float angle(const Vec2& from, const Vec2& to);
float angle(const Vec3& from, const Vec3& to);
// Angle from -> to, signed the way angleAxis counts turns about axis: the
// result is positive when angleAxis(+result, axis) carries from towards to,
// i.e. when cross(from, to) points along axis. In 2D, counter-clockwise
// (x towards y) is positive.
float signedAngle(const Vec2& from, const Vec2& to);
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

// v shortened to at most maxLength.
Vec2 clampMagnitude(const Vec2& v, float maxLength);
Vec3 clampMagnitude(const Vec3& v, float maxLength);

// Steps current towards target by at most maxDistance, never past it.
Vec2 moveTowards(const Vec2& current, const Vec2& target, float maxDistance);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);

// The float smoothDamp (see Mathf.h) on a point: the change is capped in
// length at maxSpeed * smoothTime and the point never passes the target.
Vec2 smoothDamp(const Vec2& current, const Vec2& target, Vec2& velocity, float smoothTime,
                float maxSpeed, float dt);
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float maxSpeed, float dt);

}  // namespace engine::math
