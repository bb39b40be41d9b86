#pragma once
// Sets the main rig's yaw at once on activation; with restoreOnDisable the
// yaw it replaced comes back on deactivation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class CameraMultiTarget;

class SetYaw : public engine::Behaviour {
 public:
  bool restoreOnDisable = false;
  float yaw = 0.0f;          // degrees
  float originalYaw = 0.0f;  // the rig's yaw before activation
  engine::Ref<CameraMultiTarget> cameraTarget;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
