#pragma once
// A posing level with nothing of its own: the kind content names for pose
// puzzles.
#include "game/posing/IKLevel.h"

namespace vandoly {

class PosePuzzleLevel : public IKLevel {};

}  // namespace vandoly
