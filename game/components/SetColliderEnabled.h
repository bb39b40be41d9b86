#pragma once
// Switches a collider on or off on activation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace vandoly {

class SetColliderEnabled : public engine::Behaviour {
 public:
  engine::Ref<engine::Collider> collider;
  bool shouldEnable = false;

  void onActivate() override {
    if (collider) collider->setEnabled(shouldEnable);
  }
};

}  // namespace vandoly
