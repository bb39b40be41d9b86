#pragma once
// The look of a video tape being rewound (bands and jitter).
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

class TapeRewind : public PostProcessEffectSettings {};

}  // namespace engine
