#pragma once
// Sets the reach of both arm chains at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKArmReach : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  float reach = 0.1f;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
