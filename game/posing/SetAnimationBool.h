#pragma once
// Sets an animator bool when its object activates and, with
// unassignOnDisable, sets it back to the opposite when it deactivates.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetAnimationBool : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  std::string paramName;
  bool value = false;
  bool turnOnApplyRootMotion = false;
  bool unassignOnDisable = false;

  void onActivate() override;
  void onDeactivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
