#pragma once
// Sets an animator float when its object activates, at once or tweened from
// its current value over `duration` seconds.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetAnimationFloatParameter : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  std::string parameterName;
  float value = 0.0f;
  float duration = 0.0f;  // seconds; 0 sets at once
  engine::Ease ease = engine::Ease::Linear;

  void onActivate() override;
  // Stores v and sets the parameter at once (a listener list's entry point).
  void setValue(float v);

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
