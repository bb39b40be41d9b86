#pragma once
// Marker: a note on where players leave the level; read by nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class LevelDropOffNote : public engine::Behaviour {};

}  // namespace vandoly
