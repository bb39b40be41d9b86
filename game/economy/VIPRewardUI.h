#pragma once
// The VIP reward screen: counts the ladder's percentage up from where it
// was, offers the claim at 100 % (placement VIPLevel, which plays the
// reward's level) and a +20 boost below it. Opened without a current reward
// it shows only the percentage and the no-thanks button.
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "game/economy/PercentageRewardUI.h"
#include "game/economy/RewardDefinition.h"

namespace vandoly {

class VIPRewardUI : public PercentageRewardUI {
 public:
  static constexpr int kBoostPercentage = 20;
  static constexpr float kNoThanksDelay = 2.0f;
  static constexpr float kNoThanksDelayAtFull = 3.0f;
  static constexpr float kForceClaimDelay = 3.9f;
  static constexpr float kClosedNoThanksDelay = 4.0f;
  static constexpr float kPreviewFadeSeconds = 0.5f;

  engine::Ref<engine::RawImage> vipSceneImage;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> claimButton;

  void onStart() override;
  void updateButtons(float progress);
  void handleClaimButtonClick();
  void handleRewardGranted();
  void handleRewardClosed();
  void handlePercentageBoostGranted() override;
  void handleNoThanksButtonClick() override;
  void createRewardScene(RewardDefinition& definition);
  engine::Routine doForceGrantReward(float delay);

 private:
  bool hasReward_ = false;
};

}  // namespace vandoly
