#pragma once
// An infinite plane: the points p with dot(normal, p) + distance == 0.
// `distance` is the signed distance from the plane to the origin along
// the normal, so a plane through point P has distance = -dot(normal, P).
#include "engine/math/Ray.h"
#include "engine/math/Types.h"

namespace engine {

struct Plane {
  Vec3 normal = kUp;  // unit length
  float distance = 0.0f;

  Plane() = default;
  // The normal is normalised; a zero normal gives a zero plane that every
  // point lies on and no ray hits.
  Plane(const Vec3& normal, float distance);
  Plane(const Vec3& normal, const Vec3& point);
  // Through three points, facing the side from which a, b, c run clockwise
  // in this left-handed frame (normal = cross(b - a, c - a)).
  Plane(const Vec3& a, const Vec3& b, const Vec3& c);

  // Signed: positive on the side the normal points to.
  float getDistanceToPoint(const Vec3& point) const;
  Vec3 closestPointOnPlane(const Vec3& point) const;
  // True on the side the normal points to.
  bool getSide(const Vec3& point) const;
  bool sameSide(const Vec3& a, const Vec3& b) const;

  // Distance along the ray to the plane in `enter`. False when the ray runs
  // parallel (enter = 0) or the plane is behind it (enter <= 0, the distance
  // back to the crossing).
  bool raycast(const Ray& ray, float& enter) const;

  void flip();
  Plane flipped() const;
};

}  // namespace engine
