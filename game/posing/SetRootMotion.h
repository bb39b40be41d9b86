#pragma once
// Switches an animator's root motion on or off when its object activates.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetRootMotion : public engine::Behaviour {
 public:
  engine::Ref<SceneObjectPlaceholder> animatorPlaceholder;  // set: its target's animator is used
  engine::Ref<engine::Animator> animator;
  bool rootMotion = false;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
