#pragma once
// The couple-dancing pack, advertised by CoupleDancingLevel in the main sequence.
#include "engine/core/Ref.h"
#include "game/economy/TernarySpecialLevelPackManager.h"

namespace vandoly {

class CoupleDancingLevelPackManager : public TernarySpecialLevelPackManager {
 public:
  inline static engine::Ref<CoupleDancingLevelPackManager> Instance;

  void onActivate() override {
    TernarySpecialLevelPackManager::onActivate();
    Instance = this;
  }
};

}  // namespace vandoly
