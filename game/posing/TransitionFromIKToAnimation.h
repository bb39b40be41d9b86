#pragma once
// Fades a character out of its full-body solver back to the animation: the
// solver weight tweens to targetIKMappingWeight over `duration` seconds, and
// the animated object can move (and turn) onto a marker meanwhile.
//
// Without a solver on activation it waits one frame before it looks again,
// so that code adding it can hand it its fields first.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "engine/runtime/Routine.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class TransitionFromIKToAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;  // replaced by the solver object's animator
  engine::Ref<engine::BipedIK> ik;
  engine::Ref<engine::Transform> animatorDestinationTransform;
  bool rotate = false;
  float duration = 0.5f;           // seconds
  float moveDurationScale = 0.5f;  // the move lasts duration × this
  bool moveImmediately = false;
  float targetIKMappingWeight = 0.0f;

  void onActivate() override;

 private:
  engine::Routine transitionNextFrame();
  void transition();
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
