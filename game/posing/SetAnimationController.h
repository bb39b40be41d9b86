#pragma once
// Replaces an animator's controller when its object activates (the animator
// restarts at the new controller's default state).
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetAnimationController : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AnimatorController> controller;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
