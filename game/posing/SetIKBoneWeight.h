#pragma once
// Sets or tweens one effector's position weight: how far the solver pulls
// that bone to its target instead of leaving it to the animation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKBoneWeight : public engine::Behaviour {
 public:
  engine::Ref<SceneObjectPlaceholder> ikPlaceholder;  // set: its target's solver is used
  engine::Ref<engine::BipedIK> ik;
  engine::BipedEffector effectorType = engine::BipedEffector::Body;
  float duration = 0.0f;  // seconds; 0 sets at once
  float positionWeight = 0.0f;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
