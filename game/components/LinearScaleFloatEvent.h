#pragma once
// Passes a value on as a + b × value.
#include "engine/core/Behaviour.h"
#include "game/components/EventTypes.h"

namespace vandoly {

class LinearScaleFloatEvent : public engine::Behaviour {
 public:
  FloatEvent listeners;
  float a = 0.0f;
  float b = 1.0f;

  void trigger(float value) { listeners.invoke(a + b * value); }
};

}  // namespace vandoly
