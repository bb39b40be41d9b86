#pragma once
// Sets or tweens a bone pin's weight when its object activates; with
// killTweenWhenDisabled a deactivation stops the tween where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/posing/MissingReferenceWarning.h"
#include "game/posing/PinAnimatorBone.h"

namespace vandoly {

class SetPinAnimatorBoneWeight : public engine::Behaviour {
 public:
  engine::Ref<PinAnimatorBone> bone;
  float pinWeight = 0.0f;
  float duration = 0.5f;  // seconds; 0 sets at once
  bool killTweenWhenDisabled = false;
  engine::TweenHandle tween;

  void onActivate() override;
  void onDeactivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
