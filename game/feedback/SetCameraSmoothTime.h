#pragma once
// Sets the rig's move smoothing to smoothTime, `delay` seconds of game time
// after each activation (at once without a delay). With unassignOnDisable
// deactivation puts back the smoothing found on activation, whether or not
// the delay had run out.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class CameraMultiTarget;

class SetCameraSmoothTime : public engine::Behaviour {
 public:
  float smoothTime = 0.075f;  // seconds
  float delay = 0.0f;         // seconds of game time
  bool unassignOnDisable = false;
  float originalSmoothTime = 0.0f;

  void onActivate() override;
  void onDeactivate() override;

 private:
  engine::Routine doSetAfterDelay();

  engine::Ref<CameraMultiTarget> rig_;
};

}  // namespace vandoly
