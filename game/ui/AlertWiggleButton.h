#pragma once
// A wiggle that never stops: swells to `upperScale` and back to 1, looped
// for as long as the object lives.
#include "engine/core/Behaviour.h"

namespace vandoly {

class AlertWiggleButton : public engine::Behaviour {
 public:
  float upperScale = 1.15f;

  void onActivate() override;
};

}  // namespace vandoly
