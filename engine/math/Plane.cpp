/*
 * Answers distance, side and ray queries against a plane, all through one signed distance. That
 * value is a true length only while the normal has unit length, which the constructors establish
 * by normalising it.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine {

Plane::Plane(const Vec3& normal, float distance)
    : normal(math::normalized(normal)), distance(distance) {}

// The member normal, initialised first, must be used here, not the parameter of the same name:
// normal (0, 2, 0) through (0, 3, 0) needs -3, not -6.
Plane::Plane(const Vec3& normal, const Vec3& point)
    : normal(math::normalized(normal)), distance(-math::dot(this->normal, point)) {}

// Points on one line give a zero cross product and so a zero plane.
Plane::Plane(const Vec3& a, const Vec3& b, const Vec3& c)
    : Plane(math::cross(b - a, c - a), a) {}

float Plane::getDistanceToPoint(const Vec3& point) const {
  return math::dot(normal, point) + distance;
}

Vec3 Plane::closestPointOnPlane(const Vec3& point) const {
  return point - normal * getDistanceToPoint(point);
}

// A point exactly on the plane counts as the back side, which sameSide inherits.
bool Plane::getSide(const Vec3& point) const { return getDistanceToPoint(point) > 0.0f; }

bool Plane::sameSide(const Vec3& a, const Vec3& b) const { return getSide(a) == getSide(b); }

bool Plane::raycast(const Ray& ray, float& enter) const {
  const float approach = math::dot(ray.direction, normal);
  if (math::approximately(approach, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  // From height 5 above a floor, straight down: -5 / -1 = 5.
  enter = -getDistanceToPoint(ray.origin) / approach;
  return enter > 0.0f;
}

// Both signs must change together, or the plane would move as well as turn.
void Plane::flip() {
  normal = -normal;
  distance = -distance;
}

Plane Plane::flipped() const {
  Plane plane = *this;
  plane.flip();
  return plane;
}

}  // namespace engine
