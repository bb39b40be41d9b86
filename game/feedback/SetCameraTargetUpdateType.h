#pragma once
// Switches the phase in which the rig ticks while active; by default
// deactivation puts back the phase it found, so nested setters unwind in
// order.
#include "engine/core/Behaviour.h"
#include "game/feedback/CameraMultiTarget.h"

namespace vandoly {

class SetCameraTargetUpdateType : public engine::Behaviour {
 public:
  CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::EveryFrame;
  CameraMultiTarget::UpdateType originalUpdateType = CameraMultiTarget::UpdateType::PhysicsStep;
  bool restoreOnDisable = true;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
