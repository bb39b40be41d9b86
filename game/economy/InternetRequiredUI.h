#pragma once
// The internet-required notice, shown beside the current screen. It checks
// the reachability every half second and closes itself as soon as the
// internet is back; while it is shown (and the settings make the game
// strict about wifi) the level's touch source ignores new touches.
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class InternetRequiredUI : public UIManager {
 public:
  static constexpr float kCheckPeriod = 0.5f;

  // True while the notice is shown.
  inline static bool isInternetRequiredUiDisplayed = false;

  // Hidden on start: the offline challenge is never offered.
  engine::Ref<engine::Button> offlineChallengeButton;

  void onStart() override;
  engine::Routine doMonitorInternet();
  // The offline challenge it would open is not part of this game; the
  // notice only closes.
  void handleOfflineChallengeButtonClick() { hideAndDestroy(); }
};

}  // namespace vandoly
