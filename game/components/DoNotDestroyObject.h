#pragma once
// Keeps its (root) object alive across the loading of another scene.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class DoNotDestroyObject : public engine::Behaviour {
 public:
  void onActivate() override { object().keepAcrossSceneLoads(); }
};

}  // namespace vandoly
