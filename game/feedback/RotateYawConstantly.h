#pragma once
// Turns a camera rig about the vertical axis at `speed` degrees per second of
// scaled time, without limit (the yaw grows past 360).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace vandoly {

class CameraMultiTarget;

class RotateYawConstantly : public engine::Behaviour {
 public:
  engine::Ref<CameraMultiTarget> cameraMultiTarget;  // found on start
  float speed = 0.0f;                                // degrees per second
  engine::Ref<engine::Camera> optionalCamera;        // none: the main camera

  void onStart() override;
  void onUpdate() override;
};

}  // namespace vandoly
