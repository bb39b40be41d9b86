#pragma once
// Turns a ratio (a progress, an eased value) into the colour of its gradient
// at that ratio and hands it to its listeners: a lamp's or a material's
// colour setter named in the level file.
#include "engine/core/Behaviour.h"
#include "engine/math/Gradient.h"
#include "game/components/EventTypes.h"

namespace vandoly {

class TriggerEventWithGradientColor : public engine::Behaviour {
 public:
  EventColor listeners;
  engine::Gradient gradient;

  void setValue(float ratio) { listeners.invoke(gradient.evaluate(ratio)); }
};

}  // namespace vandoly
