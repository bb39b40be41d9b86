#pragma once
// Axis-aligned box as centre and half size (extents). A box is never
// "empty": the default one is the point at the origin.
#include "engine/math/Ray.h"
#include "engine/math/Types.h"

namespace engine {

struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};  // half of size, each >= 0 for a proper box

  Bounds() = default;
  Bounds(const Vec3& center, const Vec3& size) : center(center), extents(size * 0.5f) {}

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  void setSize(const Vec3& size) { extents = size * 0.5f; }
  void setMinMax(const Vec3& min, const Vec3& max);

  // Grow to include a point or another box.
  void encapsulate(const Vec3& point);
  void encapsulate(const Bounds& other);
  // Grow the size (not the extents) by amount on every axis, about the
  // centre; a negative amount shrinks.
  void expand(float amount);
  void expand(const Vec3& amount);

  // Inclusive of the faces.
  bool contains(const Vec3& point) const;
  // The point itself when inside, else the nearest point on the surface.
  Vec3 closestPoint(const Vec3& point) const;
  float sqrDistance(const Vec3& point) const;
  // Touching faces count as intersecting.
  bool intersects(const Bounds& other) const;
  // Distance along the ray to where it enters the box; 0 when the ray
  // starts inside. False when it misses or the box is behind it.
  bool intersectRay(const Ray& ray, float& distance) const;
  bool intersectRay(const Ray& ray) const;

  // The box holding this one after the affine transform m (used for the
  // world box of a renderer or collider).
  Bounds transformed(const Mat4& m) const;

  // Centre and extents the same within 1e-5.
  bool operator==(const Bounds& other) const;
};

}  // namespace engine
