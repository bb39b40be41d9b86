#pragma once
// Sets an animator trigger `delay` seconds of game time after its object
// activates; deactivating the object first cancels it.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class DelayedTriggerAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  std::string triggerName;
  float delay = 0.0f;  // seconds, scaled time

  void onActivate() override;

 private:
  engine::Routine triggerLater();
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
