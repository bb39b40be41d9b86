#pragma once
// Switches on `component` when a collider enters this object's trigger
// volume: any collider, or with requireParent only requireParent itself or
// something below it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class EnableByCollisionTrigger : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> component;
  engine::Ref<engine::Transform> requireParent;  // optional

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace vandoly
