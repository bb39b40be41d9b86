#pragma once
// Tweens the main camera's own field of view (not the rig's FieldOfView) to
// targetFieldOfView over `duration` seconds on activation; with
// unassignOnDisable deactivation sets back the value found at once. The rig
// writes the camera's field of view at each of its ticks too, so this shows
// on a rig that is paused, off or without targets.
#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

namespace vandoly {

class SetCameraFieldOfView : public engine::Behaviour {
 public:
  float originalFieldOfView = 60.0f;  // degrees, found on activation
  float duration = 0.0f;              // seconds
  float targetFieldOfView = 60.0f;    // degrees
  engine::Ease ease = engine::Ease::Unset;
  bool unassignOnDisable = false;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
