#pragma once
// Turns the rig to targetYaw over `duration` seconds each time it becomes
// active, at once or, with waitForEndOfFrame, after the end of the
// activation frame. The tween runs the numeric way (350 → 10 passes through
// 180), not the shorter arc. On deactivation restoreOnDisable puts back the
// yaw the tween started from, then killTweenOnDisable stops the tween where
// it stands.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
}

namespace vandoly {

class CameraMultiTarget;

class MoveYawTo : public engine::Behaviour {
 public:
  float targetYaw = 0.0f;  // degrees
  float duration = 0.0f;   // seconds
  engine::Ease ease = engine::Ease::Unset;
  engine::TweenHandle tween;
  engine::Ref<engine::Camera> optionalCamera;  // none: the main camera
  bool killTweenOnDisable = true;
  bool restoreOnDisable = false;
  bool waitForEndOfFrame = false;
  float originalYaw = 0.0f;  // the rig's yaw when the tween started

  void moveYaw();

  void onActivate() override;
  void onDeactivate() override;

 private:
  engine::Routine doMoveYawAtEndOfFrame();

  engine::Ref<CameraMultiTarget> turned_;  // the rig of the running turn
};

}  // namespace vandoly
