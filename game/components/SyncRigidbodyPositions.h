#pragma once
// Holds a transform on a body's simulated position, every physics step.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace vandoly {

class SyncRigidbodyPositions : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> from;
  engine::Ref<engine::Transform> to;

  void onFixedUpdate() override {
    if (from && to) to->setPosition(from->position());
  }
};

}  // namespace vandoly
