#pragma once
// Keeps one animator at another's speed, every frame.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class SyncAnimatorSpeeds : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> from;
  engine::Ref<engine::Animator> to;

  void onUpdate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
