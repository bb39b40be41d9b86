#pragma once
// Changes an animator's speed when its object activates, at once or tweened
// over `duration` seconds (from optionalFromSpeed when that is >= 0). On
// deactivation it can kill its tween and put the old speed back.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetAnimatorSpeed : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  float optionalFromSpeed = -1.0f;  // < 0: tween from the current speed
  float speed = 0.0f;
  float duration = 0.0f;  // seconds; 0 sets at once
  bool unassignOnDisable = false;
  engine::Ease ease = engine::Ease::Linear;
  bool killTweenOnDisable = false;

  float originalSpeed = 0.0f;  // the speed found on activation
  engine::TweenHandle tween;

  void onActivate() override;
  void onDeactivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
