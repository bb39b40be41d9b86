#pragma once
// The VIP pack: the special levels of the main sequence mark it allowed in the store.
#include "engine/core/Ref.h"
#include "game/economy/UnarySpecialLevelPackManager.h"

namespace vandoly {

class VIPLevelPackManager : public UnarySpecialLevelPackManager {
 public:
  inline static engine::Ref<VIPLevelPackManager> Instance;

  void onActivate() override {
    UnarySpecialLevelPackManager::onActivate();
    Instance = this;
  }
};

}  // namespace vandoly
