#pragma once
// Names a bought item by its id.
#include <string>

#include "engine/content/Asset.h"

namespace vandoly::IdleArcade {

class IdleArcadePurchasedItemModel : public engine::Asset {
 public:
  std::string itemId;

  const std::string& ItemId() const { return itemId; }
};

}  // namespace vandoly::IdleArcade
