#pragma once
// On an animator's object: each activation replays the current state from a
// random point, so a crowd of the same character does not move in step.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class PlayAnimationFromRandomTime : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;  // this object's, taken on creation

  void onCreate() override;
  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
