#pragma once
// Passes a value on clamped to [minValue, maxValue].
#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"
#include "game/timeline/ProgressListener.h"

namespace vandoly {

class ClampFloatEvent : public engine::Behaviour {
 public:
  ProgressListenerEvent listeners;
  float minValue = 0.0f;
  float maxValue = 1.0f;

  void trigger(float value) { listeners.invoke(engine::math::clamp(value, minValue, maxValue)); }
};

}  // namespace vandoly
