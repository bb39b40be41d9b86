#pragma once
// Adds its objects to what the camera frames, after the targets it already
// has, each time it becomes active.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class AddSceneObjectToCameraMultiTarget : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> sceneObjects;

  void onActivate() override;
};

}  // namespace vandoly
