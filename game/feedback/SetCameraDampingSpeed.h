#pragma once
// Caps the rig's move and turn speeds while active; with unassignOnDisable
// deactivation puts back the caps found on activation.
#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"

namespace vandoly {

class SetCameraDampingSpeed : public engine::Behaviour {
 public:
  float maxPositionDampSpeed = engine::math::kInfinity;  // units per second
  float maxRotationDampSpeed = engine::math::kInfinity;  // degrees per second
  float previousMaxPositionDampSpeed = engine::math::kInfinity;
  float previousMaxRotationDampSpeed = engine::math::kInfinity;
  bool unassignOnDisable = false;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
