#pragma once
// Gives one limb a bend goal (the elbow or knee bends toward it) and sets or
// tweens how much the goal decides the bend.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKBendGoal : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  engine::BipedLimbChain limb = engine::BipedLimbChain::LeftArm;
  engine::Ref<engine::Transform> bendGoal;
  float weight = 0.0f;
  float duration = 0.5f;  // seconds; 0 sets at once

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
