#pragma once
// Holds `following` on the `followed` bone's world pose after animation,
// every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class FollowBone : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> followed;
  engine::Ref<engine::Transform> following;

  void onLateUpdate() override {
    if (followed && following) following->setPositionAndRotation(followed->position(), followed->rotation());
  }
};

}  // namespace vandoly
