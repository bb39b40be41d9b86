#pragma once
// The progression screen towards an advertised special level, shown between
// the regular levels of its window. GameManager sets the model and
// showAdOnStart right after creating it. At 100 % the model goes to its pack
// (which marks it shown) and the pack, or the next level, takes over; below
// it the player may boost two steps by a rewarded advertisement or go on.
#include "engine/core/Ref.h"
#include "game/economy/PercentageRewardUI.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/ui/LocalizedTitle.h"

namespace vandoly {

class SpecialLevelAdProgressionUI : public PercentageRewardUI {
 public:
  static constexpr int kBoostSteps = 2;
  static constexpr float kNoThanksDelay = 2.0f;
  static constexpr int kNoBoostUpToLevel = 4;
  static constexpr int kNoBoostOnStoryUpToLevel = 11;

  engine::Ref<SpecialAdProgressionItemModel> specialAdProgressionItemModel;
  engine::Ref<engine::Text> title;

  void onStart() override;
  void updateButtons(float progress);
  void handlePercentageBoostGranted() override;
  void handleNoThanksButtonClick() override;

 private:
  void complete();
};

}  // namespace vandoly
