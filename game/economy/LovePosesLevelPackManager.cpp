/*
 * Switches the pack between its two level lists, storing the choice and then initialising again on
 * the new list.
 */
#include "game/economy/LovePosesLevelPackManager.h"

#include "engine/services/PreferenceStore.h"

namespace vandoly {

using engine::Preferences;

void LovePosesLevelPackManager::forceEnableMildLovePoses() {
  if (Preferences::getInt(SHOULD_USE_MILD_LOVE_POSES_CONFIG, -1) == 1) return;
  Preferences::setInt(SHOULD_USE_MILD_LOVE_POSES_CONFIG, 1);
  levelDefinitionList = mildAlternateLevelDefinitionList;
  initialize();
}

void LovePosesLevelPackManager::cancelMildLovePoses() {
  // A choice never made reads as -1 and also returns here, so the editor's list stays.
  if (Preferences::getInt(SHOULD_USE_MILD_LOVE_POSES_CONFIG, -1) != 1) return;
  Preferences::setInt(SHOULD_USE_MILD_LOVE_POSES_CONFIG, 0);
  levelDefinitionList = regularLevelDefinitionList;
  initialize();
}

}  // namespace vandoly
