#pragma once
// On activation hands child's world pose to its parent: the parent takes the
// child's world rotation and position, and the child goes back to its
// parent's origin with no turn of its own, so it stays where it was.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class TransferOrientationToParent : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> child;

  void onActivate() override;
};

}  // namespace vandoly
