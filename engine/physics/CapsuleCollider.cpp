/*
 * Keeps the capsule's settings and describes them to the physics world as a ShapeDesc. Each setter
 * stores first and then calls shapeChanged, which reaches the world only while the collider is
 * simulated.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<CapsuleCollider, Collider> registration("CapsuleCollider", [](auto& t) {
  t.property("center", &CapsuleCollider::center, &CapsuleCollider::setCenter)
      .property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
      .property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
      .property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
});

}  // namespace

void CapsuleCollider::setCenter(const Vec3& center) {
  center_ = center;
  shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

// An axis outside 0..2 is pulled to the nearest end, so 5 becomes 2 and -1 becomes 0.
void CapsuleCollider::setDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  shapeChanged();
}

// Radius and height go over as set, even when height is below twice the radius.
detail::ShapeDesc CapsuleCollider::shapeDesc() const {
  detail::ShapeDesc d;
  d.kind = detail::ShapeDesc::Kind::Capsule;
  d.center = center_;
  d.radius = radius_;
  d.height = height_;
  d.axis = direction_;
  return d;
}

}  // namespace engine
