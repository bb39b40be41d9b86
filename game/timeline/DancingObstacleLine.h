#pragma once
// Marks one line of a DancingObstacleStream: its children are the line's shapes.
#include "engine/core/Behaviour.h"

namespace vandoly {

class DancingObstacleLine : public engine::Behaviour {};

}  // namespace vandoly
