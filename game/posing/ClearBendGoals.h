#pragma once
// Lets every limb bend the animation's way again, `delay` seconds after its
// object activates (so a step's bend goals hold through its end).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "engine/runtime/Routine.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class ClearBendGoals : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  float delay = 0.5f;  // seconds, scaled time

  void onActivate() override;

 private:
  engine::Routine clearLater();
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
