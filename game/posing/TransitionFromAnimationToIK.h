#pragma once
// Fades a character from plain animation into its full-body solver: the
// solver weight tweens to 1 over `duration` seconds, and the solver's object
// can glide to a marker over the first half of it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class TransitionFromAnimationToIK : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  engine::Ref<engine::Transform> optionalDestinationTransform;
  float duration = 0.5f;  // seconds

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
