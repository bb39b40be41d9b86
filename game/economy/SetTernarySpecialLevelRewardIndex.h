#pragma once
// Moves a ternary pack's reached index to `index` when the level starts:
// up when allowIncrementing, down when allowDecrementing.
#include "engine/core/Behaviour.h"
#include "game/ui/UIStore.h"

namespace vandoly {

class SetTernarySpecialLevelRewardIndex : public engine::Behaviour {
 public:
  UIStore::LevelPackSelection pack = UIStore::LevelPackSelection::VIP;
  int index = 0;
  bool allowIncrementing = false;
  bool allowDecrementing = false;

  void onStart() override;
};

}  // namespace vandoly
