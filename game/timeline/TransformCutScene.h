#pragma once
// A cut scene kind that levels use as a marker: it has nothing of its own
// beyond the chaining every cut scene has.
#include "game/timeline/CutScene.h"

namespace vandoly {

class TransformCutScene : public CutScene {};

}  // namespace vandoly
