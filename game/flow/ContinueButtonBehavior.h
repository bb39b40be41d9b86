#pragma once
// What the HUD's continue button does, chosen by the level content. The HUD
// tells the behaviour when it shows the button and when the player presses
// it; a Continue press acts at once, a Skip press only once the rewarded
// advertisement "SkipLevel" is granted (nothing happens without a grant).
// The base action skips the level: the skip report, the button hidden (so a
// second press cannot come through it), and the loaded level marked as left
// by the button. The step-level behaviours override the action and call the
// base when they also want that bookkeeping.
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace vandoly {

enum class ContinueButtonType { Continue = 0, Skip = 1 };

class ContinueButtonBehavior : public engine::Behaviour {
 public:
  static constexpr int kHudSearchDepth = 2;

  virtual void handleButtonShown(engine::Button* /*button*/) {}
  virtual void handleButtonClicked(engine::Button* button, ContinueButtonType type);
  // The button's action once it is allowed.
  virtual void handleButtonClicked(engine::Button* button);

  void handleRewardSkipLevel(engine::Button* button) { handleButtonClicked(button); }
  // Hides every guide-point circle of the scene's HUD, when there is one.
  void hideAllGuidePointSprites();
};

}  // namespace vandoly
