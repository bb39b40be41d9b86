#pragma once
// 4x4 matrices (column vectors, m * v) for placing objects and cameras.
// Left-handed: the camera looks along its +z.
#include "engine/math/Types.h"

namespace engine::math {

// Translate * rotate * scale: scales first, then rotates, then moves.
Mat4 trs(const Vec3& position, const Quat& rotation, const Vec3& scale);

// The full transform with the perspective divide (for projection matrices).
Vec3 multiplyPoint(const Mat4& m, const Vec3& point);
// Affine transforms only: skips the divide.
Vec3 multiplyPoint3x4(const Mat4& m, const Vec3& point);
// Direction or offset: rotation and scale, no translation.
Vec3 multiplyVector(const Mat4& m, const Vec3& vector);

Mat4 inverse(const Mat4& m);

// Left-handed perspective projection, vertical field of view in degrees,
// aspect = width / height; view-space z in [near, far] maps to clip depth
// -1..1. Degenerate settings (aspect <= 0, field of view outside 0..180,
// near == far) give the identity.
Mat4 perspective(float fieldOfViewDegrees, float aspect, float near, float far);

// World to camera space for a camera at `position` turned by `rotation`
// (the camera's +z becomes view +z).
Mat4 worldToCamera(const Vec3& position, const Quat& rotation);
// The same for a camera at eye looking at target, rolled so that its up is
// as close to `up` as possible.
Mat4 lookAt(const Vec3& eye, const Vec3& target, const Vec3& up = kUp);

}  // namespace engine::math
