#pragma once
// Takes the main camera from its rig for a while and keeps turning it toward
// focusedObject: from start the rig is off and each frame the camera turns
// speed × frame time of the way to looking at the object. With a duration
// above 0 the component removes itself after that many seconds of game time;
// whenever it goes, the rig is switched on again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class CameraMultiTarget;

class CameraKeepLookingAtObject : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> focusedObject;
  float speed = 1.0f;     // share of the turn per second
  float duration = 0.0f;  // seconds; 0 = until deactivated
  engine::Ref<CameraMultiTarget> cameraTarget;

  void onStart() override;
  void onUpdate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
