#pragma once
// When it starts, hinges primaryRb's object to connectedRb (whatever the
// distance between them).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace vandoly {

class AttachHingeJointWhenClose : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> primaryRb;
  engine::Ref<engine::Rigidbody> connectedRb;

  void onStart() override {
    if (!primaryRb) return;
    primaryRb->object().addComponent<engine::HingeJoint>()->connectedBody = connectedRb;
  }
};

}  // namespace vandoly
