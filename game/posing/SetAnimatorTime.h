#pragma once
// Freezes an animator at a normalised time of one state: on activation, and
// whenever setTime is called (a slider or a timeline drives it).
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetAnimatorTime : public engine::Behaviour {
 public:
  engine::Ref<SceneObjectPlaceholder> animatorPlaceholder;  // set: its target's animator is used
  engine::Ref<engine::Animator> animator;
  std::string animationName;  // the state played
  float time = 0.0f;
  float scale = 1.0f;  // the normalised time played is scale × time

  void onActivate() override;
  void setTime(float t);

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
