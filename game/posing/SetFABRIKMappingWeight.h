#pragma once
// Fades FABRIK chains in or out: the weight of `fabrik`, then of each
// additional chain, tweens to `mappingWeight`.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/FABRIKChain.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetFABRIKMappingWeight : public engine::Behaviour {
 public:
  engine::Ref<engine::FABRIKChain> fabrik;
  float mappingWeight = 1.0f;
  float duration = 1.0f;  // seconds
  std::vector<engine::Ref<engine::FABRIKChain>> additionalFabriks;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
