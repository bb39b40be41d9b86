#pragma once
// Holds a body at one velocity: every physics step its velocity is set to
// `velocity` (m/s).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"

namespace vandoly {

class MaintainConstantRigibodyVelocity : public engine::Behaviour {
 public:
  engine::Vec3 velocity{0.0f};
  engine::Ref<engine::Rigidbody> rb;

  void onFixedUpdate() override {
    if (rb) rb->setVelocity(velocity);
  }
};

}  // namespace vandoly
