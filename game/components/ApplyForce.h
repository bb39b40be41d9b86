#pragma once
// Pushes a body once on every activation: `force` in world space with
// forceMode. When `target` is set, its rigid body is the one pushed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"

namespace vandoly {

class ApplyForce : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::SceneObject> target;
  engine::Vec3 force{0.0f};
  engine::ForceMode forceMode = engine::ForceMode::Force;

  void onActivate() override {
    if (target) rb = target->getComponent<engine::Rigidbody>();
    if (rb) rb->addForce(force, forceMode);
  }
};

}  // namespace vandoly
