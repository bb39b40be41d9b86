#pragma once
// Marker on a level root: the level takes long to set up, so its transitions
// are the long ones.
#include "engine/core/Behaviour.h"

namespace vandoly {

class LevelWithLongInitialization : public engine::Behaviour {};

}  // namespace vandoly
