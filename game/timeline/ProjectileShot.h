#pragma once
// A projectile that a generator shoots: its rigid body starts at shotOrigin
// with an impulse of `force`, each axis scaled by its own random factor in
// [accuracyScale, 1) when accuracyScale is below 1 (1 always shoots exactly
// `force`). Reset puts it back, kinematic and still.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Generator.h"

namespace vandoly {

class ProjectileShot : public Generator {
 public:
  engine::Ref<engine::Rigidbody> shotTransform;
  engine::Ref<engine::Transform> shotOrigin;
  engine::Vec3 force{0.0f};
  float accuracyScale = 1.0f;

  void onStart() override { shoot(); }
  void generate() override { shoot(); }
  void clearGenerated() override { reset(); }

  void shoot();
  void reset();
  void setAccuraceScale(float s) { accuracyScale = s; }

 private:
  // At the origin, still, kinematic or not.
  void place(bool kinematic);
};

}  // namespace vandoly
