#pragma once
// Sets how strongly one limb chain drags the body toward a target it cannot
// reach.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKPull : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  engine::BipedLimbChain chainType = engine::BipedLimbChain::LeftArm;
  float pull = 0.0f;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
