/*
 * Shows the notice and polls the network until it is reachable, then clears the shared flag and
 * destroys the screen.
 */
#include "game/economy/InternetRequiredUI.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Application.h"

namespace vandoly {

void InternetRequiredUI::onStart() {
  isInternetRequiredUiDisplayed = true;
  startRoutine(doMonitorInternet());
  if (offlineChallengeButton) offlineChallengeButton->object().setActive(false);
  UIManager::onStart();
}

engine::Routine InternetRequiredUI::doMonitorInternet() {
  while (true) {
    // The wait comes before the test, so the notice stays up for at least one period of 0.5 s.
    co_await engine::waitSeconds(kCheckPeriod);
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) continue;
    isInternetRequiredUiDisplayed = false;
    hideAndDestroy();
    co_return;
  }
}

}  // namespace vandoly
