#pragma once
// Darkened screen edges. `amount` 0 shows nothing; 8 is a full vignette.
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

class Vignette : public PostProcessEffectSettings {
 public:
  float amount = 0.0f;
};

}  // namespace engine
