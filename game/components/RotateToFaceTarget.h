#pragma once
// Turns rotatedObject to face targetToFace: on activation by a tween of
// `duration` seconds (default ease), and every frame at once with
// rotateConstantlyInUpdate. The facing looks along the line to the target
// with the axes flagged in ignoreAxis left out (flag y to turn only about the
// vertical), then turns by `offset` Euler degrees.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "game/common/FlagsVector3.h"

namespace vandoly {

class RotateToFaceTarget : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> targetToFace;
  engine::Ref<engine::Transform> rotatedObject;
  float duration = 0.5f;  // seconds of game time
  bool rotateConstantlyInUpdate = false;
  engine::Vec3 offset{0.0f};  // Euler degrees
  engine::Quat offsetQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
  FlagsVector3 ignoreAxis;

  void onActivate() override;
  void onUpdate() override;
  engine::Quat facingRotation();
};

}  // namespace vandoly
