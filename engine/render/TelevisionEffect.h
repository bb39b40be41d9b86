#pragma once
// An old television screen: curvature and scan lines.
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

class TelevisionEffect : public PostProcessEffectSettings {};

}  // namespace engine
