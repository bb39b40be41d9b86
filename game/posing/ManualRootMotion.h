#pragma once
// On an animator's object: the root motion carries the parent of this object
// instead of the animator's own object (the character's root follows the
// clip, the animated object stays in place below it).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class ManualRootMotion : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;

  void onRootMotion() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
