#pragma once
// When it starts, puts `target` under the physics with a rigid body of the
// engine's defaults (an object that has one already keeps it).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace vandoly {

class AddRigidBody : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> target;

  void onStart() override {
    if (target && !target->getComponent<engine::Rigidbody>()) target->addComponent<engine::Rigidbody>();
  }
};

}  // namespace vandoly
