#pragma once
// On each activation, and on destroy, destroys objectToDelete at the end of
// the frame. A destroyed or unset object is skipped.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class DestroySceneObject : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> objectToDelete;

  void onActivate() override { destroy(); }
  void destroy();
};

}  // namespace vandoly
