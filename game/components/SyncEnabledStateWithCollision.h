#pragma once
// Shows objectToEnable (and hides objectToDisable) while something touches
// one of its colliders (optionalTargetCollider only, when set), and the
// reverse once the contact ends. The change is applied a frame after the
// contact, in the last state of that frame. On its first activation it adds
// two collision triggers to each collider's object: enter-or-stay and exit.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class SyncEnabledStateWithCollision : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> objectToEnable;   // optional
  engine::Ref<engine::SceneObject> objectToDisable;  // optional
  engine::Ref<engine::Collider> optionalTargetCollider;
  std::vector<engine::Ref<engine::Collider>> colliders;
  bool registered = false;
  bool lastEnabledState = false;

  void onActivate() override;

 private:
  void handleContact(bool touching);
  engine::Routine refresh();
};

}  // namespace vandoly
