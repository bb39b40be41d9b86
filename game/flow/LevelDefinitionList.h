#pragma once
// A level list: the LevelDefinitions on the direct children of this object,
// in hierarchy order, looked up by a 1-based level index that wraps around.
//
// Build (initialize, and lazily on every lookup):
// - definitions on direct children, active ones only;
// - remote exclusions (FeatureFlagsV2) remove positions of the authored list;
// - each definition is numbered 1..n;
// - unlockable-item and advertised-special-level markers on the definitions
//   register their models here with their unlock windows.
// Lookup: list position (index - 1) mod n, the remainder taking the sign of
// the dividend (index 0 or below gives none), mapped through levelOrder when
// an order override is set.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/Generator.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/economy/UnlockableItemModel.h"
#include "game/flow/LevelDefinition.h"

namespace vandoly {

class LevelDefinitionList : public Generator {
 public:
  std::vector<engine::Ref<LevelDefinition>> levelDefinitions;
  std::vector<engine::Ref<UnlockableItemModel>> unlockableItems;
  // Not emptied by initialize: every build appends.
  std::vector<engine::Ref<SpecialAdProgressionItemModel>> specialAdProgressionItems;
  // Lookup slot i maps to list position levelOrder[i].
  std::optional<std::vector<int>> levelOrder;
  bool lazyInitialized = false;

  void generate() override {}
  void clearGenerated() override {}

  // Forgets the built list and the order override and builds at once.
  void initialize();
  const std::vector<engine::Ref<LevelDefinition>>& getLevels();
  LevelDefinition* getLevelDefinition(int indexToLoad);
  Level* getLevel(int indexToLoad);
  // Does not build: call it after initialize or another building call.
  int getLevelCount() const { return static_cast<int>(levelDefinitions.size()); }
  void setLevelOrder(std::vector<int> order);

 private:
  void lazyInitializeList();
  void applyRemoteExclusions();
  void registerUnlockableItems();
  void registerSpecialAdProgressionItems();
};

}  // namespace vandoly
