#pragma once
// The gem-awarding base of the level-complete screen. When it starts it
// shows the wallet's count and, when the level earns gems (not a special
// level, `allowAddingCurrency`), adds `currencyPerLevel` to the wallet at
// once and, a second later, counts the shown number up over 1 s while
// `kFlyingCoins` coins fly from the coin template to the badge. GameManager
// sets `showAdOnStart` as it opens the screen (an interstitial was offered
// then), so the screen does not offer one again on the way out.
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/services/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class UIComplete : public UIManager {
 public:
  static constexpr int kFlyingCoins = 20;
  static constexpr float kAwardDelay = 1.0f;
  static constexpr float kCountDuration = 1.0f;
  static constexpr float kCoinSpread = 250.0f;  // canvas units around the template
  static constexpr float kCoinSpreadDuration = 0.25f;
  static constexpr float kCoinFlightDuration = 0.75f;

  engine::Ref<engine::RectTransform> currencyBadgeImage;   // where the coins land
  engine::Ref<engine::RectTransform> currencyEffectImage;  // inactive template of one coin
  engine::Ref<engine::Text> currencyCountText;
  int currencyCount = 0;
  engine::Ref<engine::Text> titleText;
  bool showAdOnStart = false;
  bool allowShowingAdOnEnd = true;
  bool allowAddingCurrency = true;
  engine::LocalizedString chapterComplete;
  int currencyPerLevel = 150;

  void onStart() override;

  void animateCurrencyInstances();
  void animateCurrencyInstance();

 private:
  engine::Routine doAwardCurrency();
  void showCurrencyCount(int count);
};

}  // namespace vandoly
