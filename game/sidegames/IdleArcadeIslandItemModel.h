#pragma once
// The model kind of islands.
#include "game/sidegames/PurchasableItemModel.h"

namespace vandoly::IdleArcade {

class IdleArcadeIslandItemModel : public PurchasableItemModel {};

}  // namespace vandoly::IdleArcade
