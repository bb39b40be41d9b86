#pragma once
// A pack whose levels are reached in order and claimed three at a time by a
// rewarded advertisement. Pack levels 0 … claimedLevelIndex - 1 are
// playable; currentLevelIndex is the furthest level reached. Both indexes
// only grow here and are stored under the editor's keys with the pack's
// flags, in one flushed save.
//
// Completing pack level i reaches i + 1; a claimed next level then plays at
// once, else the store opens on the pack (goToStoreOnCompletion, while a
// next level exists), else the main sequence goes on.
#include <string>

#include "game/economy/SpecialLevelPackManager.h"

namespace vandoly {

class TernarySpecialLevelPackManager : public SpecialLevelPackManager {
 public:
  static constexpr int kLevelsPerClaim = 3;

  // ---- editor-set fields ----
  std::string currentLevelIndexPrefKey;  // must not be empty
  std::string claimedLevelIndexPrefKey;  // must not be empty
  int claimedLevelIndex = 0;             // counts claims, so it may pass the number of levels
  bool unlockRemainingIfLessThan3Left = false;
  int currentLevelIndex = 0;

  void initialize() override { SpecialLevelPackManager::initialize(); }
  void initializeDefinitions() override;
  void loadState() override;
  void saveState() override;
  virtual void handleClaimReward();

  void setCurrentRewardIndex(int index);
  void setClaimedRewardIndex(int index);
  // Reached and claimed up to `index` and the pack marked, in one save: what
  // a main-sequence level of the pack records when it completes.
  void recordAdvertisedLevel(int index);
  bool isRewardAvailable(int index) const { return index <= currentLevelIndex && index < levelCount(); }
  bool isRewardClaimed(int index) const { return index < claimedLevelIndex && index < levelCount(); }
  int getClaimedLevelIndex() const { return claimedLevelIndex; }
  int getCurrentRewardIndex() const { return currentLevelIndex; }
  bool isLastLevel() const { return currentLevelIndex + 1 == levelCount(); }

 private:
  int levelCount() const { return static_cast<int>(definitions.size()); }
  std::function<void()> completionHandler(int position);
};

}  // namespace vandoly
