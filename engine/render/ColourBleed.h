#pragma once
// Colour channels smeared sideways; `amount` is the strength (0 none).
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

class ColourBleed : public PostProcessEffectSettings {
 public:
  float amount = 1.0f;
};

}  // namespace engine
