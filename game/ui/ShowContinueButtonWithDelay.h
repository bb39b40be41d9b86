#pragma once
// Shows the HUD's step buttons after delays: `skipDelay` seconds after it
// starts the skip button (only when a rewarded advertisement is ready,
// skipping is allowed and the level is not special), then after
// `additionalDelayIfSkipUnavailable` more seconds the continue button,
// which takes the skip button's place. The stored settings can shorten both
// delays and, once a level's continue button was used, drop the skip form.
// Deactivation hides both buttons. A draggable step point adds one to its
// own object; levels can also carry one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/flow/ContinueButtonBehavior.h"

namespace vandoly {

class ShowContinueButtonWithDelay : public engine::Behaviour {
 public:
  static constexpr float kFasterSkipDelay = 10.0f, kFasterAdditionalDelay = 15.0f;
  static constexpr float kSecondUseAdditionalDelay = 10.0f;

  float skipDelay = 0.0f;                         // seconds of scaled time
  float additionalDelayIfSkipUnavailable = 0.0f;  // seconds after skipDelay
  engine::Ref<ContinueButtonBehavior> behavior;
  bool allowSkipButton = true;

  void onStart() override { startRoutine(doShowButtons()); }
  void onDeactivate() override { hideButton(); }

  // Both go to the HUD of the scene and do nothing without one.
  void showButton(ContinueButtonType type);
  void hideButton();
  bool isSpecialLevel() const;

 private:
  engine::Routine doShowButtons();
};

}  // namespace vandoly
