#pragma once
// Marker on a level definition's object: an advertised special level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/economy/SpecialAdProgressionItemModel.h"

namespace vandoly {

class SpecialAdProgressionItemLevel : public engine::Behaviour {
 public:
  engine::Ref<SpecialAdProgressionItemModel> progressionItem;
};

}  // namespace vandoly
