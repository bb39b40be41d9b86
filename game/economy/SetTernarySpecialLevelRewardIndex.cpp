/*
 * Moves a pack's reached index to the configured one, provided the selected manager is a ternary
 * one; any other manager, or none, is logged and left alone.
 */
#include "game/economy/SetTernarySpecialLevelRewardIndex.h"

#include "engine/log/Log.h"
#include "game/economy/TernarySpecialLevelPackManager.h"

namespace vandoly {

void SetTernarySpecialLevelRewardIndex::onStart() {
  auto* ternary = dynamic_cast<TernarySpecialLevelPackManager*>(SpecialLevelPackManager::getLevelPackManager(pack));
  if (!ternary) {
    engine::Log::error("Critical error: pack manager is not a TernarySpecialLevelPackManager - wrong type detected!");
    return;
  }
  if (ternary->currentLevelIndex < index && allowIncrementing) ternary->setCurrentRewardIndex(index);
  // Lowering writes and saves the index directly; equal indices change nothing.
  if (index < ternary->currentLevelIndex && allowDecrementing) {
    ternary->currentLevelIndex = index;
    ternary->saveState();
  }
}

}  // namespace vandoly
