#pragma once
// Builds the Bullet shape of one collider at a given object scale, and the
// collider's world box without Bullet.
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeDesc.h"
#include "engine/physics/detail/WorldPose.h"

namespace engine::detail {

struct BuiltShape {
  // Null when there is nothing to collide with: a zero size, a zero radius,
  // a mesh without a whole triangle.
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;  // the data a concave mesh shape points into
  btVector3 offset{0, 0, 0};                  // shape centre in the object's frame, scaled
  float volume = 0.0f;                        // m³, spreads a body's mass over its colliders
};

// `convexOnly` for colliders of a body: a concave mesh becomes its hull.
BuiltShape buildShape(const ShapeDesc& desc, const Vec3& scale, bool convexOnly);

// The world-space box around the shape placed at `pose`.
Bounds shapeBounds(const ShapeDesc& desc, const WorldPose& pose);

}  // namespace engine::detail
