#pragma once
// Copies the scene's main camera onto its own object (position, rotation and
// scale by the inherited switches). The camera is looked for among the
// cameras on the scene's root objects, preferring one whose object's name
// contains "Main"; without any, the error "Main camera not found on scene,
// using fall back but fix it!" is logged and the tagged main camera is used.
#include "game/components/SyncTransforms.h"

namespace engine {
class Camera;
}

namespace vandoly {

class SyncTransformWithCamera : public SyncTransforms {
 public:
  void onActivate() override;

  // The camera chosen among the roots' cameras, or null.
  static engine::Camera* findSceneCamera();
};

}  // namespace vandoly
