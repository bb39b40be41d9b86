#pragma once
// Puts an animator back to speed 1 when its object activates (after a frozen
// pose or a slowed step).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class RestoreAnimatorSpeed : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
