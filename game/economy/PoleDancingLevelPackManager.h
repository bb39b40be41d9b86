#pragma once
// The pole-dancing pack, advertised by PoleDancingLevel in the main sequence.
#include "engine/core/Ref.h"
#include "game/economy/TernarySpecialLevelPackManager.h"

namespace vandoly {

class PoleDancingLevelPackManager : public TernarySpecialLevelPackManager {
 public:
  inline static engine::Ref<PoleDancingLevelPackManager> Instance;

  void onActivate() override {
    TernarySpecialLevelPackManager::onActivate();
    Instance = this;
  }
};

}  // namespace vandoly
