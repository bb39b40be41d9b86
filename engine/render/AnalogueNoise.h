#pragma once
// Grain and flicker of an analogue signal.
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

class AnalogueNoise : public PostProcessEffectSettings {};

}  // namespace engine
