/*
 * Copies its own allowSkipButton to a delayed button component on activation. If a check turns it
 * away, the button keeps the value it had.
 */
#include "game/ui/SetAllowSkipOnContinueButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/ui/ShowContinueButtonWithDelay.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetAllowSkipOnContinueButton, engine::Behaviour> registration(
    "SetAllowSkipOnContinueButton", [](auto& t) {
      t.field("button", &SetAllowSkipOnContinueButton::button)
          .field("allowSkipButton", &SetAllowSkipOnContinueButton::allowSkipButton)
          .field("requireFeatureFlag", &SetAllowSkipOnContinueButton::requireFeatureFlag);
    });

}  // namespace

void SetAllowSkipOnContinueButton::onActivate() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  const GameManager* game = GameManager::Instance.get();
  // Missing feature flags count as the setting being off.
  if (requireFeatureFlag && !(flags && flags->skipButton)) return;
  // The index is the manager's: 17 is turned away, 18 passes.
  if (!game || game->levelIndex < kFirstLevelIndex || !button) return;
  button->allowSkipButton = allowSkipButton;
}

}  // namespace vandoly
