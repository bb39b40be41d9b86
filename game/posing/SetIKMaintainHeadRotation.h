#pragma once
// Sets or tweens how much the head keeps its animated world rotation while
// the solver bends the spine.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKMaintainHeadRotation : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  float duration = 0.0f;  // seconds; 0 sets at once
  float value = 0.0f;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
