/*
 * Connects the settings controls to the global state they change: the listener volume, the saved
 * vibration flag, the mute and the haptics flag. The controls hold no settings themselves;
 * refreshButtonState reads the volume and vibration back after a change made by a button. Showing
 * and hiding the panel drives GameManager's pause flag. The sound button also counts taps and may
 * open a number pad, which onUpdate then polls until it matches, closes or loses focus.
 */
#include "game/ui/UISettingsPanel.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/Constants.h"
#include "game/feedback/VibrationManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/ui/SwitchToggle.h"

namespace vandoly {

namespace {

// The flag is a plain bool, not a count: hiding the panel clears it whoever set it.
void setPaused(bool paused) {
  if (GameManager* manager = GameManager::Instance.get()) manager->paused = paused;
}

}  // namespace

void UISettingsPanel::onActivate() { setPaused(true); }
void UISettingsPanel::onDeactivate() { setPaused(false); }

void UISettingsPanel::onStart() {
  if (musicSlider) musicSlider->onValueChanged.add(this, &UISettingsPanel::handleMusicChanged);
  if (vibrationToggle && vibrationToggle->toggle)
    vibrationToggle->toggle->onValueChanged.add(this, &UISettingsPanel::handleVibrationChanged);
  refreshButtonState();
}

// Mirrors onStart: each handler added there has to be removed here, or the event would keep
// calling into a destroyed panel.
void UISettingsPanel::onDestroy() {
  closeKeyboard();
  if (musicSlider) musicSlider->onValueChanged.remove(this, &UISettingsPanel::handleMusicChanged);
  if (vibrationToggle && vibrationToggle->toggle)
    vibrationToggle->toggle->onValueChanged.remove(this, &UISettingsPanel::handleVibrationChanged);
}

void UISettingsPanel::refreshButtonState() {
  if (musicSlider) musicSlider->setValue(engine::AudioListener::volume());
  if (vibrationToggle) vibrationToggle->setValue(VibrationManager::isVibrationEnabled(), false);
}

void UISettingsPanel::handleMusicChanged(float ratio) { engine::AudioListener::setVolume(ratio); }

void UISettingsPanel::handleVibrationChanged(bool on) {
  FeatureFlags* flags = FeatureFlags::Instance.get();
  if (!flags) return;
  // Set before saveState, so that the saved state includes the new value.
  flags->vibrationEnabled = on;
  flags->saveState();
}

void UISettingsPanel::handleSoundButtonClick() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->toggleMuted();
  refreshButtonState();
  // The old count is compared, so taps one to three see 0, 1 and 2 and the fourth sees 3. The
  // count goes on rising, so a fifth tap sees 4 and opens nothing. If a keyboard is already
  // visible at the fourth tap, that chance is used up.
  if (tapCount++ == kTapsBeforeNumberPad && !engine::OnScreenKeyboard::isVisible())
    activeKeyboard = engine::OnScreenKeyboard::open("", {.type = engine::OnScreenKeyboard::Type::NumberPad,
                                                         .autocorrection = false,
                                                         .multiline = false,
                                                         .secure = true});
}

void UISettingsPanel::onUpdate() {
  if (!activeKeyboard) return;
  if (activeKeyboard->status() != engine::OnScreenKeyboard::Status::Visible) {
    closeKeyboard();  // done, cancelled or lost focus: closed unchecked
    return;
  }
  // Compared at every update while the pad is visible, so the match needs no confirming key. The
  // empty test comes first because an unset code would otherwise equal a pad with nothing typed.
  if (accessCode.empty() || activeKeyboard->text() != accessCode) return;
  activateDebugMode();
  // Clears activeKeyboard, so later updates return early and the activation happens once per pad.
  closeKeyboard();
}

// Can be called at any time, with or without an open pad. The pad is deactivated before reset,
// since afterwards the panel has no pointer to reach it.
void UISettingsPanel::closeKeyboard() {
  if (!activeKeyboard) return;
  activeKeyboard->setActive(false);
  activeKeyboard.reset();
}

// Separate from the vibration switch: this flips a static flag in Constants, whereas the switch
// writes to FeatureFlags and saves.
void UISettingsPanel::hndleHapticsButtonClick() {
  engine::Analytics::current().addErrorEvent(engine::ErrorSeverity::Warning, "Haptic toggled");
  Tessmo::Constants::hapticsEnabled = !Tessmo::Constants::hapticsEnabled;
  refreshButtonState();
}

void UISettingsPanel::handlePrivacyButtonClick() {
  if (!privacyPolicyUrl.empty()) engine::Application::openUrl(privacyPolicyUrl);
}

// Changes only the alpha of an image on the button's own object; the button itself is not
// disabled, and child images keep their alpha.
void UISettingsPanel::updateButtonState(engine::Button& button, bool disabled) {
  if (auto* image = button.object().getComponent<engine::Image>()) image->setAlpha(disabled ? kDisabledButtonAlpha : 1.0f);
}

// Each step stands alone, so a missing FeatureFlags or GameManager skips its own part and the
// logging and realGame changes still happen. Unlike the vibration handler, this does not call
// saveState.
void UISettingsPanel::activateDebugMode() {
  if (FeatureFlags* flags = FeatureFlags::Instance.get()) {
    flags->showDebugLevelNavigationButtons = true;
    flags->debugLoggingEnabled = true;
  }
  if (GameManager* manager = GameManager::Instance.get()) manager->showProductionDebugConsole();
  engine::Log::setEnabled(true);
  engine::Log::setStackTraceMode(engine::LogLevel::Info, engine::StackTraceMode::ScriptOnly);
  GameManager::realGame = true;
}

namespace {

// Operations are registered under these strings, so the spelling of hndleHapticsButtonClick is
// part of the name a lookup has to use.
const engine::TypeRegistration<UISettingsPanel, engine::Behaviour> registration("UISettingsPanel", [](auto& t) {
  t.field("privacyButton", &UISettingsPanel::privacyButton)
      .field("musicSlider", &UISettingsPanel::musicSlider)
      .field("vibrationToggle", &UISettingsPanel::vibrationToggle)
      .field("accessCode", &UISettingsPanel::accessCode)
      .field("privacyPolicyUrl", &UISettingsPanel::privacyPolicyUrl)
      .operation("handleSoundButtonClick", &UISettingsPanel::handleSoundButtonClick)
      .operation("hndleHapticsButtonClick", &UISettingsPanel::hndleHapticsButtonClick)
      .operation("handlePrivacyButtonClick", &UISettingsPanel::handlePrivacyButtonClick)
      .operation("handleOtherPlatformDataButtonClick", &UISettingsPanel::handleOtherPlatformDataButtonClick)
      .operation("activateDebugMode", &UISettingsPanel::activateDebugMode);
});

}  // namespace
}  // namespace vandoly
