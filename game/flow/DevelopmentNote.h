#pragma once
// Marker: a level designer's note on the level; read by nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class DevelopmentNote : public engine::Behaviour {};

}  // namespace vandoly
