#pragma once
// On activation the listed limbs' own mapping weights go to mappingWeight
// and, with setAllOtherLimbs, every other limb's to
// allOtherLimbsMappingWeight: at once (duration 0) or over `duration` seconds.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/RagdollPuppet.h"

namespace vandoly {

class SetPuppetLimbMappingWeight : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  std::vector<engine::Ref<engine::Rigidbody>> limbs;
  float mappingWeight = 0.0f;
  float allOtherLimbsMappingWeight = 0.0f;
  bool setAllOtherLimbs = true;
  float duration = 0.0f;  // seconds; 0 = at once

  void onActivate() override;
};

}  // namespace vandoly
