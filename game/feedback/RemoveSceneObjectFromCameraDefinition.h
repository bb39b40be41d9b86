#pragma once
// Takes one object out of a preset's list on activation, and applies the
// preset at once with assignToCameraOnRemoval; otherwise the rig frames it
// until the preset is next applied.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class CameraMultiTargetDefinition;

class RemoveSceneObjectFromCameraDefinition : public engine::Behaviour {
 public:
  engine::Ref<CameraMultiTargetDefinition> definition;
  engine::Ref<engine::SceneObject> objectToRemove;
  bool assignToCameraOnRemoval = false;

  void remove();
  void onActivate() override { remove(); }
};

}  // namespace vandoly
