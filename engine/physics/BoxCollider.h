#pragma once
// A box. Fields: center (0, 0, 0) and size (1, 1, 1), in the object's space.
// A size of zero on every axis collides with nothing; a zero on some axes
// gives a thin plate.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& size);

  detail::ShapeDesc shapeDesc() const override;

 private:
  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
};

}  // namespace engine
