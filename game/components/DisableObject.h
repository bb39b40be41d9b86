#pragma once
// Deactivates objectToDisable once, before its first frame; later
// activations do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class DisableObject : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> objectToDisable;

  void onStart() override {
    if (objectToDisable) objectToDisable->setActive(false);
  }
};

}  // namespace vandoly
