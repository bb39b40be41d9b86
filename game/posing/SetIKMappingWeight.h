#pragma once
// Fades a full-body solver in or out as a whole: its overall weight tweens
// to `mappingWeight` (a zero duration lands on the first tween update).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKMappingWeight : public engine::Behaviour {
 public:
  engine::Ref<SceneObjectPlaceholder> ikPlaceholder;  // set: its target's solver is used
  engine::Ref<engine::BipedIK> ik;
  float mappingWeight = 1.0f;
  float duration = 1.0f;  // seconds

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
