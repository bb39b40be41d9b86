#pragma once
// An animator speed that content raises or lowers by steps (addSpeed from a
// listener list) or that drifts at a constant rate per second, always within
// [minSpeed, maxSpeed].
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class AnimationSpeedController : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  float minSpeed = 0.0f;
  float maxSpeed = 1.0f;
  float changeSpeedOverTimeAtRate = 0.0f;  // speed per second; 0 holds it
  float currentSpeed = 0.0f;               // the speed set on activation

  void onActivate() override;
  void onUpdate() override;
  void addSpeed(float by);

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
