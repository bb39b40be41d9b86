#pragma once
// Sets or tweens one effector's rotation weight.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKBoneRotationWeight : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  engine::BipedEffector effectorType = engine::BipedEffector::Body;
  float duration = 0.0f;  // seconds; 0 sets at once
  float rotationWeight = 0.0f;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
