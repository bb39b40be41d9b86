/*
 * Gives each pack level its completion and restart handlers and keeps the two counters, reached
 * and claimed, that decide what follows a completed level. The handlers are built once, in
 * initializeDefinitions(), but read the counters when they run, so a later claim still counts.
 * Changes to the counters are stored through saveState() together with the base flags.
 */
#include "game/economy/TernarySpecialLevelPackManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/SpecialLevelDefinition.h"
#include "game/flow/GameManager.h"

namespace vandoly {

using engine::Preferences;

void TernarySpecialLevelPackManager::initializeDefinitions() {
  for (int i = 0; i < levelCount(); ++i) {
    SpecialLevelDefinition* definition = definitions[i].get();
    if (!definition) continue;
    engine::Ref<TernarySpecialLevelPackManager> self = this;
    auto completion = completionHandler(i);
    auto restart = restartHandler(*definition);
    // Runs for each new instance of the level. If the pack has been destroyed by then, the
    // instance is left unmarked and without interceptors.
    definition->levelInstanceCustomizationFunc = [self, completion, restart](Level& instance) {
      if (!self) return;
      self->markAsPackLevel(instance);
      instance.willInterceptCompletion = completion;
      instance.willInterceptRestart = restart;
    };
  }
}

std::function<void()> TernarySpecialLevelPackManager::completionHandler(int position) {
  engine::Ref<TernarySpecialLevelPackManager> self = this;
  return [self, position] {
    if (!self) return;
    // Must come before the checks below, as isRewardAvailable(next) needs currentLevelIndex to be
    // at least `next`. With 6 levels and 3 claimed, completing position 2 reaches 3: level 3 is
    // available but not claimed (3 < 3 fails), so the store or the main sequence follows.
    self->setCurrentRewardIndex(position + 1);
    const int next = position + 1;
    if (self->isRewardAvailable(next) && self->isRewardClaimed(next)) {
      if (GameManager* game = GameManager::Instance.get())
        game->transitionToNextLevel(true, self->showAdWhenAdvancingLevel, self->definitions[next].get(), nullptr);
    } else if (self->goToStoreOnCompletion && next < self->levelCount()) {
      self->openStore();
    } else {
      returnToMainSequence();
    }
  };
}

void TernarySpecialLevelPackManager::loadState() {
  SpecialLevelPackManager::loadState();
  // An empty key is only logged; loading goes on with it. The members' present values serve as
  // defaults for the counters.
  if (currentLevelIndexPrefKey.empty()) engine::Log::error("Assertion error: currentLevelIndexPrefKey is unset!!");
  if (claimedLevelIndexPrefKey.empty()) engine::Log::error("Assertion error: claimedLevelIndexPrefKey is unset!!");
  currentLevelIndex = Preferences::getInt(currentLevelIndexPrefKey, currentLevelIndex);
  claimedLevelIndex = Preferences::getInt(claimedLevelIndexPrefKey, claimedLevelIndex);
}

void TernarySpecialLevelPackManager::saveState() {
  // The counters are set before the base call because that call ends with the flush.
  Preferences::setInt(currentLevelIndexPrefKey, currentLevelIndex);
  Preferences::setInt(claimedLevelIndexPrefKey, claimedLevelIndex);
  SpecialLevelPackManager::saveState();
}

void TernarySpecialLevelPackManager::handleClaimReward() {
  // Both steps of a claim land in one save, so a claim is stored whole.
  int claimed = claimedLevelIndex + kLevelsPerClaim;
  // With 8 levels and 3 claimed, a claim gives 6; 2 are left, so all 8 are claimed. With 9 levels
  // 3 are left and the result stays 6. The max keeps a count already past the end from being
  // lowered.
  if (unlockRemainingIfLessThan3Left && levelCount() - claimed <= 2) claimed = std::max(claimed, levelCount());
  setClaimedRewardIndex(claimed);
}

void TernarySpecialLevelPackManager::setCurrentRewardIndex(int index) {
  if (index <= currentLevelIndex) return;
  currentLevelIndex = index;
  saveState();
}

void TernarySpecialLevelPackManager::setClaimedRewardIndex(int index) {
  if (index <= claimedLevelIndex) return;
  claimedLevelIndex = index;
  // Cleared directly, since clearExclamationMark() would add a save of its own.
  exclamationMark = false;
  saveState();
}

// An index of 4 makes pack levels 0 to 3 claimed and level 4 reached. The mark is set inline
// because addExclamationMark() would save separately.
void TernarySpecialLevelPackManager::recordAdvertisedLevel(int index) {
  currentLevelIndex = std::max(currentLevelIndex, index);
  if (index > claimedLevelIndex) claimedLevelIndex = index;
  if (!exclamationMark) {
    exclamationMark = true;
    everShowedExclamationMark = true;
  }
  saveState();
}

}  // namespace vandoly
