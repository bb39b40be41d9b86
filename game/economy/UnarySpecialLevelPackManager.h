#pragma once
// A pack whose levels unlock one by one, each through its own model,
// optionally all behind one master lock. Completing pack level i marks its
// model unlocked under index i, then opens the store on the pack
// (goToStoreOnCompletion) or returns to the main sequence.
#include "engine/core/Ref.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/economy/SpecialLevelPackManager.h"

namespace vandoly {

class UnarySpecialLevelPackManager : public SpecialLevelPackManager {
 public:
  engine::Ref<SpecialAdProgressionItemModel> optionalMasterModel;

  void initializeDefinitions() override;

 private:
  std::function<void()> completionHandler(int position);
};

}  // namespace vandoly
