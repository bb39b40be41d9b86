#pragma once
// Switches a rigid body kinematic or dynamic on activation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace vandoly {

class SetKinematic : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> rb;
  bool isKinematic = false;

  void onActivate() override {
    if (rb) rb->setIsKinematic(isKinematic);
  }
};

}  // namespace vandoly
