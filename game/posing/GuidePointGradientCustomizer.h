#pragma once
// Placed on a guide point's object, replaces its circle's progress gradient.
#include "engine/core/Behaviour.h"
#include "engine/math/Gradient.h"

namespace vandoly {

class GuidePointGradientCustomizer : public engine::Behaviour {
 public:
  engine::Gradient gradient;
};

}  // namespace vandoly
