#pragma once
// Turns `target` by angleDelta × multiplier degrees per second of game time,
// every frame, about its own axes: the step composes onto its local rotation
// with localSpace, else onto its world rotation. A fan in a level;
// setMultiplier(0) stops it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace vandoly {

class RotateConstantly : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 angleDelta{0.0f};  // degrees per second
  bool localSpace = false;
  float multiplier = 1.0f;

  void onUpdate() override;
  void setMultiplier(float m) { multiplier = m; }
};

}  // namespace vandoly
