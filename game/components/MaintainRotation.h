#pragma once
// Holds a world rotation on optionalTransform (else its own object) after
// animation every frame, so it wins over what the animation wrote. The
// rotation is fixed on each activation: a later change of `rotation` shows
// at the next one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/Types.h"

namespace vandoly {

class MaintainRotation : public engine::Behaviour {
 public:
  engine::Vec3 rotation{0.0f};  // Euler degrees
  engine::Ref<engine::Transform> optionalTransform;
  engine::Quat rotationQuaternion{1.0f, 0.0f, 0.0f, 0.0f};

  void onActivate() override { rotationQuaternion = engine::math::fromEuler(rotation); }
  void onLateUpdate() override {
    (optionalTransform ? *optionalTransform : transform()).setRotation(rotationQuaternion);
  }
};

}  // namespace vandoly
