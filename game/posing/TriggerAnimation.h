#pragma once
// Sets one animator trigger when its object activates (a step, a cut scene
// or a listener list switches it on), optionally switching root motion.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class TriggerAnimation : public engine::Behaviour {
 public:
  engine::Ref<SceneObjectPlaceholder> animatorPlaceholder;  // set: its target's animator is used
  engine::Ref<engine::Animator> animator;
  std::string triggerName;
  bool turnOnApplyRootMotion = false;
  bool turnOffApplyRootMotion = false;  // wins over turning it on

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
