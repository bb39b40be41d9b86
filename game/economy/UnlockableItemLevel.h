#pragma once
// Marker on a level definition's object: the level that unlocks an item.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/economy/UnlockableItemModel.h"

namespace vandoly {

class UnlockableItemLevel : public engine::Behaviour {
 public:
  engine::Ref<UnlockableItemModel> unlockableItem;
};

}  // namespace vandoly
