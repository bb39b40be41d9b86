#pragma once
// Makes the main camera clear to the skybox from its start; deactivated
// (once, after a start) with `restoreOnDisable` it gives the main camera the
// clear flags it had.
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"

namespace vandoly {

class EnableSkybox : public engine::Behaviour {
 public:
  bool restoreOnDisable = true;
  engine::CameraClearFlags originalCameraClearFlags = engine::CameraClearFlags::Skybox;
  bool wasSet = false;

  void onStart() override;
  void onDeactivate() override;
};

}  // namespace vandoly
