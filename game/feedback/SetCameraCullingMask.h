#pragma once
// Shows only the layers of cullingMask on a camera (optionalCamera, else the
// main camera, which is then kept in optionalCamera) while active; by default
// deactivation puts back the mask it found.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"

namespace engine {
class Camera;
}

namespace vandoly {

class SetCameraCullingMask : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> optionalCamera;
  engine::LayerMask cullingMask = engine::LayerMask::everything();
  engine::LayerMask originalCullingMask = engine::LayerMask::everything();
  bool restoreOnDisable = true;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
