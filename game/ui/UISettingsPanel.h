#pragma once
// The settings dialog's panel: music volume, the vibration switch, the sound
// and haptics buttons and the privacy-policy link. The game is paused while
// the panel is shown.
//
// The testers' way into the debug tools: the fourth tap on the sound button
// within one opening opens a secure number pad; typing `accessCode` into it
// switches the debug mode on at once. The code is a field of the dialog's
// template; neither it nor what is typed is ever logged.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class OnScreenKeyboard;
class Slider;
}  // namespace engine

namespace vandoly {

class SwitchToggle;

class UISettingsPanel : public engine::Behaviour {
 public:
  static constexpr int kTapsBeforeNumberPad = 3;
  static constexpr float kDisabledButtonAlpha = 0.5f;

  engine::Ref<engine::Button> privacyButton;
  engine::Ref<engine::Slider> musicSlider;  // 0..1
  engine::Ref<SwitchToggle> vibrationToggle;
  int tapCount = 0;  // sound-button taps since the panel was created
  std::shared_ptr<engine::OnScreenKeyboard> activeKeyboard;
  std::string accessCode;  // empty: the debug mode cannot be opened
  std::string privacyPolicyUrl;

  void onActivate() override;
  void onDeactivate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  void refreshButtonState();
  void handleMusicChanged(float ratio);
  void handleVibrationChanged(bool on);
  void handleSoundButtonClick();
  void hndleHapticsButtonClick();
  void handlePrivacyButtonClick();
  static void updateButtonState(engine::Button& button, bool disabled);
  bool isOtherPlatformDataRequired() const { return false; }
  void handleOtherPlatformDataButtonClick() {}
  void activateDebugMode();

 private:
  void closeKeyboard();
};

}  // namespace vandoly
