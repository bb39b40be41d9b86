#pragma once
// The game-over screen: try again (UIManager's restart after a failure),
// skip by a rewarded advertisement, and, on special levels while the
// advertisement service is online, exit to the main levels. The level may
// dress it (FailUICustomization) as it starts; it plays the "Fail" sound.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/services/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class BlendShapeGameOverUI : public UIManager {
 public:
  engine::Ref<engine::Button> skipButton;
  engine::Ref<engine::Button> tryAgainButton;
  engine::Ref<engine::SceneObject> exitButtonPanel;
  engine::Ref<engine::Text> titleText;

  void onStart() override;

  // The skip button stays off until the screen goes; only a granted reward skips.
  void handleSkipButtonClicked();
  void handleSkipRewardGranted();
  void handleExitClick();
  // The title shows `fallback`, and its binder (when it has one) takes
  // `localizedString`, which replaces the fallback when it has an entry.
  void setSubtitle(const engine::LocalizedString& localizedString, const std::string& fallback);
};

}  // namespace vandoly
