#pragma once
// Records, as its visibility, that a custom action happened.
#include "game/sidegames/IdleArcadeBaseItemModel.h"

namespace vandoly::IdleArcade {

class IdleArcadeCustomActionItemModel : public IdleArcadeBaseItemModel {};

}  // namespace vandoly::IdleArcade
