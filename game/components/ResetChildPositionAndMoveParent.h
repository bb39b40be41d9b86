#pragma once
// On activation moves `parent` by child's world position and puts `child`
// back on its parent's origin (local position 0). With the parent at the
// world origin the child stays where it was.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class ResetChildPositionAndMoveParent : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> child;
  engine::Ref<engine::Transform> parent;

  void onActivate() override {
    if (!child || !parent) return;
    parent->setPosition(parent->position() + child->position());
    child->setLocalPosition(engine::Vec3(0.0f));
  }
};

}  // namespace vandoly
