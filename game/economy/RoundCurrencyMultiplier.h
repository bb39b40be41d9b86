#pragma once
// The gem needle of a result screen: a needle swings over a half dial whose
// slots (upper bounds in degrees from straight up, `rotationPoints`) give
// factors 5, 4, 3 and 2 on a 75-gem base, claimed by a rewarded
// advertisement (placement GemMiniGame). It moves the level index on as it
// starts and leaves through the level flow itself, at most once whichever
// of reward, close and no thanks asks first.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/Generator.h"
#include "game/economy/CurrencyAnimation.h"
#include "game/economy/CurrencyPanel.h"
#include "game/feedback/SoundModel.h"

namespace vandoly {

class RoundCurrencyMultiplier : public Generator {
 public:
  static constexpr float kSwingLegSeconds = 1.0f;
  static constexpr float kRewardDuration = 2.0f;
  static constexpr float kClosedAdvanceDelay = 3.0f;
  static constexpr float kNoThanksAdvanceDelay = 0.75f;
  static constexpr int kPreviewIcons = 100;

  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> noThanksButton;
  engine::Ref<CurrencyAnimation> currencyAnimation;
  engine::Ref<CurrencyPanel> currencyPanel;
  engine::Ref<engine::RectTransform> arrow;
  std::vector<engine::Ref<engine::Text>> claimButtonTexts;  // found on start
  bool inputEnabled = true;
  engine::TweenHandle arrowTween;
  bool advanced = false;
  std::vector<float> rotationPoints;  // ascending; the last is the swing's amplitude
  engine::Ref<SoundModel> clinkSound;
  int lastIndex = -1;
  int defaultCurrencyAmountForLevelCompletion = 75;
  bool levelIndexIncremented = false;

  void onStart() override;
  void onUpdate() override { updateTexts(); }

  engine::Vec3 getRotationForProgress(float progress) const;
  // The slot under the needle; the end of a swing counts as the last slot.
  int getIndex() const;
  // The slot of a needle at z degrees (0 to 360).
  int indexForAngle(float z) const;
  static float getMultiplierForIndex(int index);
  void updateTexts();
  void playClinkSound();
  void handleClaimMultiplierClick();
  void handleRewardGranted();
  void advance(int addedCurrency, float duration);
  void handleRewardClosed();
  engine::Routine doClickPlayButtonAfterDelay(float delay);
  void handleNoThanksClick();
  void generate() override;

 private:
  float amplitude() const { return rotationPoints.empty() ? 0.0f : rotationPoints.back(); }
  void startSwing();
  bool levelAdvanceRequested_ = false;
};

}  // namespace vandoly
