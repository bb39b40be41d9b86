#pragma once
// The goat pack of the store.
#include "engine/core/Ref.h"
#include "game/economy/UnarySpecialLevelPackManager.h"

namespace vandoly {

class GoatLevelPackManager : public UnarySpecialLevelPackManager {
 public:
  inline static engine::Ref<GoatLevelPackManager> Instance;

  void onActivate() override {
    UnarySpecialLevelPackManager::onActivate();
    Instance = this;
  }
};

}  // namespace vandoly
