/*
 * Registers the ball collider's two fields by name and describes the ball for shape building. Both
 * setters store their value before they call shapeChanged, so a description taken from then on
 * holds the new one.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<SphereCollider, Collider> registration("SphereCollider", [](auto& t) {
  t.property("center", &SphereCollider::center, &SphereCollider::setCenter)
      .property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
});

}  // namespace

void SphereCollider::setCenter(const Vec3& center) {
  center_ = center;
  shapeChanged();
}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

detail::ShapeDesc SphereCollider::shapeDesc() const {
  detail::ShapeDesc d;
  d.kind = detail::ShapeDesc::Kind::Sphere;
  d.center = center_;
  d.radius = radius_;
  return d;
}

}  // namespace engine
