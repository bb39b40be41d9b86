#pragma once
// Pins the renderer on its object to one material set: its two flags stand
// in for the shading manager's when that renderer's materials are swapped.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ForceShading : public engine::Behaviour {
 public:
  bool mustBeToon = false;
  bool mustBeStandard = false;
};

}  // namespace vandoly
