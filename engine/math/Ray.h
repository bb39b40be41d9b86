#pragma once
// A half-line: origin plus a unit direction.
#include "engine/math/Types.h"
#include "engine/math/Vector.h"

namespace engine {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction = kForward;  // unit length; zero when built from a near-zero vector

  Ray() = default;
  Ray(const Vec3& origin, const Vec3& direction)
      : origin(origin), direction(math::normalized(direction)) {}

  // The point `distance` units along the ray.
  Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
