#pragma once
// On each activation starts an endless swing its listeners hear every step:
// from `value` up to 1 over half of `duration`, then from 1 down to 0 over
// the other half. The swing is never stopped by the component; it ends with
// the component.
#include "engine/core/Behaviour.h"
#include "game/components/EventTypes.h"

namespace vandoly {

class TriggerEventWithOscillatedValue : public engine::Behaviour {
 public:
  float value = 0.0f;
  float duration = 1.0f;  // seconds of scaled time for one rise and fall
  FloatEaseValueEvent listeners;

  void onActivate() override;
};

}  // namespace vandoly
