#pragma once
// Makes one effector follow a transform (none releases it).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SetIKEffectorTarget : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  engine::BipedEffector effectorType = engine::BipedEffector::Body;
  engine::Ref<engine::Transform> target;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
