#pragma once
// The base of the screens that fill a reward picture towards 100 %: the
// percentage line counts up over 2 s, the picture fills over 1.5 s and, at
// 100 %, pulses once before the screen's own completion. A rewarded boost
// (placement VIPProgression) and a no-thanks button continue from there;
// clicks within 0.75 s of the start are ignored.
//
// The percentage line is the text the localised binder delivers (or
// "{Percent}%" without one) with "{Percent}" replaced by `percentage`.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class PercentageRewardUI : public UIManager {
 public:
  static constexpr float kCountUpSeconds = 2.0f;
  static constexpr float kFillSeconds = 1.5f;
  static constexpr float kPulseSeconds = 0.25f;
  static constexpr float kClickGuardSeconds = 0.75f;
  static constexpr float kBoostClosedDelay = 3.0f;

  engine::Ref<engine::Image> rewardImage;
  engine::Ref<engine::Image> rewardImageOutline;
  engine::Ref<engine::LocalizedStringBinder> unlockedLocalizedString;
  engine::Ref<engine::Text> unlockedText;
  engine::Ref<engine::Button> boostPercentageButton;
  engine::Ref<engine::Button> noThanksButton;
  bool advanced = false;
  bool avoidShowingPercentageBoost = false;
  float startTimestamp = 0.0f;
  bool showAdOnStart = true;
  int triggeredRVForRewardIndex = -1;
  int percentage = 0;

  void updateUnlockedText(int value);
  void onUpdateUnlockedText(const std::string& line);
  void handleBoostPercentageButtonClick();
  virtual void handlePercentageBoostGranted() = 0;
  void handleBoostPercentageClosed();
  virtual void handleNoThanksButtonClick() = 0;
  engine::Routine doNoThanksWithDelay(float delay);
  static engine::Routine doShowAfterDelay(engine::Ref<engine::Button> button, float delay);

 protected:
  // Empties the line, subscribes to the binder and shows 0.
  void startPercentageLine();
  // Counts `percentage` from `from` to `to`, each step capped at `cap`.
  void countUp(float from, float to, int cap, std::function<void()> onEnd = nullptr);
  // Fills the picture; at `to` ≥ 1 pulses both images and then runs `onFull`.
  void fill(float from, float to, std::function<void()> onFull);
  void setLine(const std::string& line);
  bool isClickTooEarly() const;
  static void show(const engine::Ref<engine::Button>& button, bool visible);
  static void setInteractable(const engine::Ref<engine::Button>& button, bool interactable);

 private:
  void writeLine();
  std::string line_ = "{Percent}%";
};

}  // namespace vandoly
