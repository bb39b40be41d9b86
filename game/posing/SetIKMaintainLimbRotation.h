#pragma once
// Sets or tweens how much one limb's hand or foot keeps its animated world
// rotation while the solver moves the limb.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKMaintainLimbRotation : public engine::Behaviour {
 public:
  engine::Ref<SceneObjectPlaceholder> ikPlaceholder;  // set: its target's solver is used
  engine::Ref<engine::BipedIK> ik;
  engine::BipedLimbChain limb = engine::BipedLimbChain::LeftArm;
  float duration = 0.0f;  // seconds; 0 sets at once
  float value = 0.0f;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
