#pragma once
// Tweens the reach of the limb chain each listed effector belongs to
// (shoulders and hands their arm, thighs and feet their leg). The body
// belongs to no chain and is skipped with a warning.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKEffectorReach : public engine::Behaviour {
 public:
  static constexpr const char* kNoChainWarning = " lists the body effector, which has no limb chain to reach with";

  engine::Ref<engine::BipedIK> ik;
  float reach = 0.1f;
  float duration = 0.0f;  // seconds
  std::vector<engine::BipedEffector> effectors;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
