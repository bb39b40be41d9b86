#pragma once
// The dog pack of the store.
#include "engine/core/Ref.h"
#include "game/economy/UnarySpecialLevelPackManager.h"

namespace vandoly {

class DogLevelPackManager : public UnarySpecialLevelPackManager {
 public:
  inline static engine::Ref<DogLevelPackManager> Instance;

  void onActivate() override {
    UnarySpecialLevelPackManager::onActivate();
    Instance = this;
  }
};

}  // namespace vandoly
