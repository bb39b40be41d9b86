#pragma once
// A ball. Fields: center (0, 0, 0) and radius (0.5), in the object's space;
// the radius scales by the largest axis of the object's scale. A radius of 0
// collides with nothing.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);

  detail::ShapeDesc shapeDesc() const override;

 private:
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
