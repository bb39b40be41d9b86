/*
 * Implements an axis-aligned box stored as centre and half size, with the corners computed on
 * demand. Growing to include something goes through the corners and back by setMinMax, while
 * expand changes the extents directly. The queries compare corners axis by axis and expect extents
 * that are not negative. transformed yields a new box and leaves this one alone.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>

#include "engine/math/Vector.h"

namespace engine {

// Expects min <= max on each axis; swapped corners would store negative extents, for which
// contains is false.
void Bounds::setMinMax(const Vec3& min, const Vec3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

// Growing from a default box also takes in the origin, so start from a box at the first point to
// wrap a set of points.
void Bounds::encapsulate(const Vec3& point) {
  setMinMax(math::min(min(), point), math::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
  setMinMax(math::min(min(), other.min()), math::max(max(), other.max()));
}

// Half goes to each side: expand(2) adds 1 to each extent and 2 to the size.
void Bounds::expand(float amount) { extents += Vec3(amount * 0.5f); }

void Bounds::expand(const Vec3& amount) { extents += amount * 0.5f; }

bool Bounds::contains(const Vec3& point) const {
  const Vec3 low = min();
  const Vec3 high = max();
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
         point.z >= low.z && point.z <= high.z;
}

Vec3 Bounds::closestPoint(const Vec3& point) const {
  // Clamps each coordinate separately, so a point inside comes back unchanged and sqrDistance
  // gives 0 for it.
  return math::min(math::max(point, min()), max());
}

float Bounds::sqrDistance(const Vec3& point) const {
  return math::sqrMagnitude(closestPoint(point) - point);
}

bool Bounds::intersects(const Bounds& other) const {
  const Vec3 low = min();
  const Vec3 high = max();
  const Vec3 otherLow = other.min();
  const Vec3 otherHigh = other.max();
  // Boxes are apart as soon as one axis separates them, so the overlap has to hold on all three.
  return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y &&
         high.y >= otherLow.y && low.z <= otherHigh.z && high.z >= otherLow.z;
}

// Slab test: the ray is inside the box between the latest entry and the
// earliest exit over the three pairs of faces.
bool Bounds::intersectRay(const Ray& ray, float& distance) const {
  const Vec3 low = min();
  const Vec3 high = max();
  float entry = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    // A ray parallel to these faces never crosses them: it misses when it starts outside the slab,
    // and otherwise this axis sets no limit. Dividing instead could give 0/0 for an origin on a
    // face.
    if (direction == 0.0f) {
      if (origin < low[axis] || origin > high[axis]) return false;
      continue;
    }
    float near = (low[axis] - origin) / direction;
    float far = (high[axis] - origin) / direction;
    // A negative direction meets the high face first.
    if (near > far) std::swap(near, far);
    entry = std::fmax(entry, near);
    exit = std::fmin(exit, far);
    // One slab is left before another is entered. A miss returns without writing distance.
    if (entry > exit) return false;
  }
  if (exit < 0.0f) return false;
  // Measured in lengths of ray.direction. For a box from -1 to 1 and a ray from (-3, 0, 0) along
  // (1, 0, 0), x gives entry 2 and exit 4, so distance is 2; from the centre, entry is -1 and
  // becomes 0.
  distance = std::fmax(entry, 0.0f);
  return true;
}

bool Bounds::intersectRay(const Ray& ray) const {
  float distance = 0.0f;
  return intersectRay(ray, distance);
}

// The new extents are the old ones through the absolute matrix: each world
// axis gathers |m| times the local half sizes.
Bounds Bounds::transformed(const Mat4& m) const {
  Bounds result;
  // The w of 1 applies the translation to the centre; the extents below leave it out.
  result.center = Vec3(m * Vec4(center, 1.0f));
  for (int row = 0; row < 3; ++row) {
    // Without the absolute values, opposite signs would cancel and the box would be too small.
    // Turning extents (1, 1, 1) by 45 degrees about z gives about 1.414 on x and y, so turning
    // back does not restore the original box.
    result.extents[row] = std::fabs(m[0][row]) * extents.x + std::fabs(m[1][row]) * extents.y +
                          std::fabs(m[2][row]) * extents.z;
  }
  return result;
}

bool Bounds::operator==(const Bounds& other) const {
  return math::approximatelyEqual(center, other.center) &&
         math::approximatelyEqual(extents, other.extents);
}

}  // namespace engine
