#pragma once
// A completion action that lets a pack into the store (with its new-content
// mark) the first time a level shows it. A selection no pack has is a
// content error: logged, nothing changes.
#include "game/flow/LevelCompletionAction.h"
#include "game/ui/UIStore.h"

namespace vandoly {

class ShowLevelPackInStore : public LevelCompletionAction {
 public:
  UIStore::LevelPackSelection storeSelection = UIStore::LevelPackSelection::VIP;
  bool showExclamationMark = true;

  engine::Routine doHandleLevelFinished(Level& level) override;
};

}  // namespace vandoly
