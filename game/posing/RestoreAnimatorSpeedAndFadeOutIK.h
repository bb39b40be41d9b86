#pragma once
// Ends a posed moment: the animator runs at speed 1 again, its full-body
// solver fades out (through a TransitionFromIKToAnimation added here), a
// ragdoll puppet beside this object fades its mapping weight to 0, and an
// optional trigger picks the next animation.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class RestoreAnimatorSpeedAndFadeOutIK : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  std::string animationTrigger;  // "" sets none

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
