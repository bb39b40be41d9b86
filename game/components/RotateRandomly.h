#pragma once
// On activation gives rotatedObject a random world rotation: each Euler
// angle drawn (x, then y, then z) between minRotation and maxRotation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace vandoly {

class RotateRandomly : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> rotatedObject;
  engine::Vec3 minRotation{0.0f};  // Euler degrees
  engine::Vec3 maxRotation{0.0f};

  void onActivate() override;
};

}  // namespace vandoly
