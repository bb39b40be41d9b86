#pragma once
// On activation the puppet's pin weight goes to pinWeight, at once
// (duration 0) or over `duration` seconds; with killTweenWhenDisabled a
// deactivation stops a running tween where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class SetPuppetPinWeight : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  float pinWeight = 0.0f;
  float duration = 0.5f;  // seconds; 0 = at once
  bool killTweenWhenDisabled = false;
  engine::TweenHandle tween;  // run-time

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
