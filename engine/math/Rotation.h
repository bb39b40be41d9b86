#pragma once
// Rotations as unit quaternions (Quat of Types.h), angles in degrees.
// Euler angles (x, y, z) turn about z first, then x, then y, all about the
// parent's axes: fromEuler(e) == angleAxis(e.y, up) * angleAxis(e.x, right)
// * angleAxis(e.z, forward). Left-handed: a positive turn about y carries
// forward (0, 0, 1) to right (1, 0, 0).
#include "engine/math/Types.h"

namespace engine::math {

Quat fromEuler(const Vec3& degrees);
inline Quat fromEuler(float x, float y, float z) { return fromEuler(Vec3(x, y, z)); }
// The Euler angles of q, each in [0, 360). x comes out in [0, 90] or
// [270, 360); at x = 90 or 270 (gimbal lock) z is 0 and y carries the turn.
Vec3 toEuler(const Quat& q);

// Turn of `degrees` about axis (any length; a zero axis gives identity).
Quat angleAxis(float degrees, const Vec3& axis);
// The angle (0..360) and unit axis of q; identity gives 0 about x.
void toAngleAxis(const Quat& q, float& degrees, Vec3& axis);

// The rotation whose forward is `forward` and whose up lies in the plane of
// forward and `up`. A zero forward gives identity; a forward parallel to up
// gives the shortest turn of (0, 0, 1) onto it.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Shortest turn carrying direction from onto direction to (identity when
// either is zero; opposite directions turn 180 degrees about a perpendicular).
Quat fromToRotation(const Vec3& from, const Vec3& to);

inline float dot(const Quat& a, const Quat& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// q scaled to unit length; identity for a zero quaternion.
Quat normalize(const Quat& q);
Quat inverse(const Quat& q);

// Spherical interpolation along the shorter arc at constant speed; slerp
// clamps t to 0..1, slerpUnclamped extrapolates.
Quat slerp(const Quat& a, const Quat& b, float t);
Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
// Normalised linear interpolation along the shorter arc, t clamped; cheaper
// than slerp and not at constant speed.
Quat nlerp(const Quat& a, const Quat& b, float t);
inline Quat lerp(const Quat& a, const Quat& b, float t) { return nlerp(a, b, t); }

// The angle in degrees (0..180) of the turn from a to b.
float angle(const Quat& a, const Quat& b);
// Turns from towards to by at most maxDegrees, never past it.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Same rotation (q and -q included) within about 0.16 degrees.
inline bool approximatelyEqual(const Quat& a, const Quat& b) {
  const float d = dot(a, b);
  return (d < 0.0f ? -d : d) > 1.0f - 1e-6f;
}

inline Vec3 rotate(const Quat& q, const Vec3& v) { return q * v; }

}  // namespace engine::math
