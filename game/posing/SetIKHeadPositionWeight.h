#pragma once
// Sets or tweens how strongly a head effector drags the solver's head.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedHeadEffector.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKHeadPositionWeight : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedHeadEffector> ik;
  float duration = 0.0f;  // seconds; 0 sets at once
  float positionWeight = 0.0f;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
