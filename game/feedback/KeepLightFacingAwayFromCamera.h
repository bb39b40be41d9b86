#pragma once
// Turns a light about the vertical with the rig every frame (its own x and z
// angles stay), so it shines the way the camera looks.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}

namespace vandoly {

class CameraMultiTarget;

class KeepLightFacingAwayFromCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::Light> light;
  engine::Ref<CameraMultiTarget> cameraMultiTarget;  // the main rig, found on creation

  void onCreate() override;
  void onUpdate() override;
};

}  // namespace vandoly
