#pragma once
// Tweens one effector's target position to this object's world position.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class MoveEffectorTo : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  engine::BipedEffector effectorType = engine::BipedEffector::Body;
  float duration = 0.0f;  // seconds

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
