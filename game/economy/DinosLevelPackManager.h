#pragma once
// The dinosaur pack. Its first fight is opened by the progression screen as
// a pack level: finishing it unlocks its model, marks the pack and opens the
// pack's store tab.
#include "engine/core/Ref.h"
#include "game/economy/DinoFightLevelDefinition.h"
#include "game/economy/TernarySpecialLevelPackManager.h"

namespace vandoly {

class DinosLevelPackManager : public TernarySpecialLevelPackManager {
 public:
  inline static engine::Ref<DinosLevelPackManager> Instance;

  engine::Ref<DinoFightLevelDefinition> dinoLevelDefinition;

  void onActivate() override {
    TernarySpecialLevelPackManager::onActivate();
    Instance = this;
  }

  // Without a definition or its model this is a content error: logged, nothing loads.
  void loadFirstDinoLevel();
};

}  // namespace vandoly
