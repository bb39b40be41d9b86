#pragma once
// The base of every level pack: a pack builds its own level list and owns the
// levels it creates (Level::specialLevelPackManager).
#include "engine/core/Behaviour.h"

namespace vandoly {

class SpecialLevelPackManager : public engine::Behaviour {};

}  // namespace vandoly
