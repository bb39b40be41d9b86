#pragma once
// When it starts, takes `target` out of the physics by destroying its rigid
// body, when it has one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace vandoly {

class RemoveRigidBody : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> target;

  void onStart() override {
    if (!target) return;
    if (auto* body = target->getComponent<engine::Rigidbody>()) engine::destroy(body);
  }
};

}  // namespace vandoly
