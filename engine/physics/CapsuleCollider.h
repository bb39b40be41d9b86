#pragma once
// A capsule: a cylinder with half-ball ends along one axis of the object.
// Fields: center (0, 0, 0), radius (0.5), height (2, end to end with the
// caps; below 2 × radius it is a ball), direction (1: the axis, 0 x, 1 y,
// 2 z). The height scales by the object's scale along the axis, the radius
// by the larger of the other two. A radius of 0 collides with nothing.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);

  detail::ShapeDesc shapeDesc() const override;

 private:
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
