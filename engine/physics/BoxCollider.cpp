/*
 * Stores a box's center and size and hands them over as a ShapeDesc; both setters end in
 * shapeChanged so a simulated box follows the new values.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<BoxCollider, Collider> registration("BoxCollider", [](auto& t) {
  t.property("center", &BoxCollider::center, &BoxCollider::setCenter)
      .property("size", &BoxCollider::size, &BoxCollider::setSize);
});

}  // namespace

void BoxCollider::setCenter(const Vec3& center) {
  center_ = center;
  shapeChanged();
}

void BoxCollider::setSize(const Vec3& size) {
  size_ = size;
  shapeChanged();
}

// Scale is not applied here; center and size stay in object space.
detail::ShapeDesc BoxCollider::shapeDesc() const {
  detail::ShapeDesc d;
  d.kind = detail::ShapeDesc::Kind::Box;
  d.center = center_;
  d.size = size_;
  return d;
}

}  // namespace engine
