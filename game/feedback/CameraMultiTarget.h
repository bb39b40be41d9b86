#pragma once
// The camera rig on the main camera: keeps its targets in view. Callers find
// it on the main camera's object and add, replace or clear the targets.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class CameraMultiTarget : public engine::Behaviour {
 public:
  // The framed objects; never null entries when set by the game, but a
  // destroyed target reads as null.
  std::vector<engine::Ref<engine::SceneObject>> _targets;

  void ClearTargets() { _targets.clear(); }
};

}  // namespace vandoly
