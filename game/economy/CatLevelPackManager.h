#pragma once
// The cat pack of the store.
#include "engine/core/Ref.h"
#include "game/economy/UnarySpecialLevelPackManager.h"

namespace vandoly {

class CatLevelPackManager : public UnarySpecialLevelPackManager {
 public:
  inline static engine::Ref<CatLevelPackManager> Instance;

  void onActivate() override {
    UnarySpecialLevelPackManager::onActivate();
    Instance = this;
  }
};

}  // namespace vandoly
