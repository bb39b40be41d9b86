#pragma once
// On activation the listed limbs' own pin weights go to pinWeight and every
// other limb's to allOtherLimbsPinWeight: at once (duration 0) or over
// `duration` seconds.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/RagdollPuppet.h"

namespace vandoly {

class SetPuppetLimbPinWeight : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  std::vector<engine::Ref<engine::Rigidbody>> limbs;
  float pinWeight = 0.0f;
  float allOtherLimbsPinWeight = 0.0f;
  float duration = 0.0f;  // seconds; 0 = at once

  void onActivate() override;
};

}  // namespace vandoly
