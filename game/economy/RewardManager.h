#pragma once
// The VIP ladder and its stored state. A percentage fills towards 100; at
// 100 the current reward can be claimed (it plays as a special level of pack
// "VIP") and the ladder moves on to the next one. A boost may take the
// percentage beyond 100; a claim or a dismiss keeps what lies above it.
//
// Stored: int "TSCurrentRewardIndx", floats "TSPreviousRewardPrc" and
// "TSCurrentRewardPrc", int "VIPExclamationMark" (1 = set) and int
// "ClaimedRewardConfig" + index (1 = claimed), all 0 by default. Every change
// is written in one batch and flushed, except forceClaimReward.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/economy/RewardDefinition.h"
#include "game/flow/LevelDefinitionList.h"

namespace vandoly {

class RewardManager : public engine::Behaviour {
 public:
  inline static engine::Ref<RewardManager> Instance;
  static constexpr const char* CurrentRewardIndexConfig = "TSCurrentRewardIndx";
  static constexpr const char* PreviousRewardPercentageConfig = "TSPreviousRewardPrc";
  static constexpr const char* CurrentRewardPercentageConfig = "TSCurrentRewardPrc";
  static constexpr const char* ClaimedRewardConfig = "TSClaimedRewardConfig";  // claims use claimedKey
  inline static const std::string VipPackName = "VIP";

  // ---- editor-set ----
  float rewardAdvanceStep = 10.0f;
  engine::Ref<LevelDefinitionList> levelDefinitionList;

  // ---- stored state ----
  std::string exclamationMarkNotificationPrefKey = "VIPExclamationMark";
  int currentRewardIndex = 0;
  float previousRewardPercentage = 0.0f;
  float currentRewardPercentage = 0.0f;
  bool exclamationMark = false;

  std::vector<engine::Ref<RewardDefinition>> rewards;  // the ladder, built on start

  void onCreate() override;
  void onStart() override;

  void loadState();
  void saveState();
  // The reward at the current index once the main level index is above its
  // required level; none past the ladder's end.
  RewardDefinition* getCurrentReward() const;
  void handleLevelAdvanced();
  void addPercentage(float delta, bool allowPercentageToGoBeyond100);
  void handleBoostPercentage(int percentageDelta) { addPercentage(static_cast<float>(percentageDelta), true); }
  void addExclamationMark() { setExclamationMark(true); }
  void clearExclamationMark() { setExclamationMark(false); }
  // Written without a flush.
  void forceClaimReward(int index);
  bool isRewardClaimed(int index) const;
  bool isRewardAvailable(int index) const { return index < currentRewardIndex; }
  bool isRewardAvailable() const { return currentRewardPercentage >= 100.0f; }
  // Takes the current reward (none when there is none) and moves on.
  RewardDefinition* handleClaimReward();
  void handleClaimReward(int index);
  void handleDismissReward();

  static std::string claimedKey(int index) { return "ClaimedRewardConfig" + std::to_string(index); }

 private:
  void setExclamationMark(bool set);
  void buildLadder();
};

}  // namespace vandoly
