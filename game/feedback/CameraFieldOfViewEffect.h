#pragma once
// A zoom pulse of the main camera on activation: its field of view eases in
// to targetFieldOfView over `duration` seconds and out back to the value it
// had over as long again. With unassignOnDisable deactivation sets that value
// at once (the pulse itself runs on).
#include "engine/core/Behaviour.h"

namespace vandoly {

class CameraFieldOfViewEffect : public engine::Behaviour {
 public:
  float originalFieldOfView = 60.0f;  // degrees, found on activation
  float duration = 0.0f;              // seconds each way
  float targetFieldOfView = 60.0f;    // degrees
  bool unassignOnDisable = false;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
