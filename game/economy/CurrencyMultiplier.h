#pragma once
// The gem bar of the level-complete screen: a marker sweeps over seven slots
// (factor 5 at the centre, 4, 3 and 2 towards either end) and a rewarded
// advertisement (placement GemMiniGame) multiplies the 50-gem base by the
// slot under the marker when the player claimed. The screen's own advance
// and its one-click guard take over afterwards.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/Generator.h"
#include "game/economy/CurrencyAnimation.h"
#include "game/feedback/SoundModel.h"
#include "game/timeline/CustomValueProgressProvider.h"

namespace vandoly {

class BlendShapeCompleteUI;

class CurrencyMultiplier : public Generator {
 public:
  static constexpr float kSweepWidthFraction = 0.9f;
  static constexpr float kSweepLegSeconds = 1.0f;
  static constexpr float kRewardDuration = 2.0f;
  static constexpr float kClosedAdvanceDelay = 3.0f;
  static constexpr int kPreviewIcons = 100;

  engine::Ref<engine::RectTransform> arrow;
  engine::Ref<CurrencyAnimation> currencyAnimation;
  engine::Ref<BlendShapeCompleteUI> ui;  // found on creation
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> noThanksButton;
  engine::Ref<engine::Text> claimButtonText;  // found on creation
  bool inputEnabled = true;
  std::vector<engine::Ref<engine::Text>> multiplierTexts;  // one per slot, 0 to 6
  int currentMulitplierIndex = 0;
  float offset4x = 55.0f;
  float offset3x = 125.0f;
  float offset2x = 180.0f;
  engine::TweenHandle arrowTween;
  bool advanced = false;
  int defaultCurrencyAmountForLevelCompletion = 50;
  engine::Ref<CustomValueProgressProvider> progressProvider;
  engine::Ref<engine::RectTransform> title;
  std::vector<engine::Ref<engine::RectTransform>> objectsToMoveUp;
  engine::Ref<SoundModel> clinkSound;  // not played

  void onCreate() override;
  void onUpdate() override;

  // The slot of a marker at anchored x: 0 at the centre, 1 to 3 to the right, 4 to 6 to the left.
  int slotForPosition(float x) const;
  static int factorForSlot(int slot);
  void updateTexts();
  int getCurrentMultiplier() const { return factorForSlot(currentMulitplierIndex); }
  void handleClaimMultiplierClick();
  void handleRewardGranted();
  void advance(int addedCurrency, float duration);
  void handleRewardClosed();
  engine::Routine clickPlayButtonAfterDelay(float delay);
  void handleNoThanksClick();
  void generate() override;
  void clearGenerated() override {}

 private:
  bool canClick() const;
  void startSweep();
};

}  // namespace vandoly
