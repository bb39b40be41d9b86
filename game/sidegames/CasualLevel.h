#pragma once
// The level type of the casual levels opened from the side game. Step
// content inside one is played strictly: an IK step there advances only
// once the player has completed every guide point.
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

class CasualLevel : public StepRunnerLevel {};

}  // namespace vandoly
