// The HUD's settings dialog: pausing, the music slider and vibration switch,
// and the testers' hidden way into the debug tools, played through the real
// input path.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneQuery.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/feedback/AudioManager.h"
#include "game/ui/SettingsDialogUI.h"
#include "game/ui/SwitchToggle.h"
#include "game/ui/UISettingsPanel.h"
#include "tests/game/ui/HudFixture.h"

namespace vandoly {
namespace {

// Adds an AudioManager and a debug console to the HUD fixture. The console is a live object that
// serves as a template: it is switched off here, and the tests count the copies made from it.
class SettingsPanelTest : public testing::HudFixture {
 protected:
  SettingsPanelTest() {
    testing::addLive<AudioManager>("AudioManager");
    game->productionDebugConsole = &testing::addLive<UIManager>("DebugConsole");
    game->productionDebugConsole->object().setActive(false);
  }
  // Stack trace mode and listener volume are static engine settings that outlive the test world,
  // so they are put back here; otherwise the next test would start with the values this one left.
  ~SettingsPanelTest() override {
    engine::Log::setStackTraceMode(engine::LogLevel::Info, engine::StackTraceMode::None);
    engine::AudioListener::setVolume(1.0f);
  }

  // Searches the scene afresh on each call, so the result is null before the dialog opens and
  // never a stale pointer kept from earlier.
  UISettingsPanel* panel() const { return engine::findObjectOfType<UISettingsPanel>(); }
  UISettingsPanel& openSettings() {
    openHud();
    stepFrames(1);
    hud->handleSettingsClick();
    stepFrames(1);
    EXPECT_NE(panel(), nullptr);
    return *panel();
  }
  // Counts copies only: the "(Clone)" suffix tells them from the template, which is named plain
  // "DebugConsole".
  int consoles() const {
    int found = 0;
    for (UIManager* screen : engine::findObjectsOfType<UIManager>(true))
      if (screen->object().name() == "DebugConsole(Clone)") ++found;
    return found;
  }
};

// The whole way in, played from a recorded input script. The frame counts of 4, 34 and 4 belong to
// that script: a change to its timing moves the moments at which the dialog, the pad and the
// unlocked state can be checked.
TEST_F(SettingsPanelTest, TheSoundButtonTappedFourTimesAndTheTypedCodeSwitchTheDebugModeOn) {
  // The capture starts before the dialog opens, so the search at the end of the input covers
  // everything logged while the code was typed.
  engine::LogCapture log;
  // Both flags start off, so finding them on later proves that the typed code did it.
  flags->showDebugLevelNavigationButtons = false;
  flags->debugLoggingEnabled = false;
  openHud();
  stepFrames(1);
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/SettingsDebugCode.txt"));
  stepFrames(4);
  ASSERT_NE(panel(), nullptr) << "the settings button opens the dialog";
  EXPECT_TRUE(game->paused);
  stepFrames(34);  // four taps; the fourth opens the pad
  ASSERT_NE(panel()->activeKeyboard, nullptr);
  EXPECT_TRUE(panel()->activeKeyboard->options().secure);
  EXPECT_EQ(panel()->tapCount, 4);
  EXPECT_FALSE(flags->showDebugLevelNavigationButtons);
  stepFrames(4);  // half the code, then the rest
  EXPECT_TRUE(flags->showDebugLevelNavigationButtons);
  EXPECT_TRUE(flags->debugLoggingEnabled);
  EXPECT_TRUE(engine::Log::enabled());
  EXPECT_EQ(engine::Log::stackTraceMode(engine::LogLevel::Info), engine::StackTraceMode::ScriptOnly);
  EXPECT_EQ(consoles(), 1);
  EXPECT_EQ(panel()->activeKeyboard, nullptr) << "closed at once, before it is confirmed";
  EXPECT_FALSE(engine::OnScreenKeyboard::isVisible());
  // The typed code must not turn up in any log line, not even now that debug logging is on.
  for (const std::string& line : log.texts()) EXPECT_EQ(line.find("0482"), std::string::npos) << line;

  panel()->object().setActive(false);
  EXPECT_FALSE(game->paused) << "closing the panel resumes the level";
}

TEST_F(SettingsPanelTest, OnlyTheFourthTapOpensThePadAndAClosedOrWrongPadNeverUnlocks) {
  UISettingsPanel& settings = openSettings();
  for (int tap = 1; tap <= 3; ++tap) settings.handleSoundButtonClick();
  EXPECT_EQ(settings.activeKeyboard, nullptr);
  settings.handleSoundButtonClick();
  ASSERT_NE(settings.activeKeyboard, nullptr);
  // A shared handle of the test's own keeps the pad usable after the panel has dropped it, and
  // lets the next check tell the same pad from a newly opened one.
  std::shared_ptr<engine::OnScreenKeyboard> pad = settings.activeKeyboard;
  pad->type("1234");
  // The panel compares the typed text while frames run, so the wrong code needs some frames before
  // its lack of effect means anything.
  stepFrames(2);
  EXPECT_EQ(settings.activeKeyboard, pad) << "a wrong code leaves the pad open";
  pad->backspace();
  pad->submit();
  stepFrames(1);
  EXPECT_EQ(settings.activeKeyboard, nullptr) << "done closes it unchecked";
  // The tap count is not reset when the pad closes: this is tap five, and only a count of exactly
  // four opens the pad.
  settings.handleSoundButtonClick();
  EXPECT_EQ(settings.activeKeyboard, nullptr) << "the fifth tap opens nothing";
  EXPECT_FALSE(flags->showDebugLevelNavigationButtons);
  EXPECT_EQ(consoles(), 0);
}

TEST_F(SettingsPanelTest, AnotherOpenKeyboardKeepsThePadShut) {
  UISettingsPanel& settings = openSettings();
  auto other = engine::OnScreenKeyboard::open("name");
  for (int tap = 1; tap <= 4; ++tap) settings.handleSoundButtonClick();
  EXPECT_EQ(settings.activeKeyboard, nullptr);
  EXPECT_TRUE(other->active());
}

// An untouched pad holds no text, which would equal a cleared code in a plain comparison. The
// frames give the panel the chance to make that comparison, and the flag must stay off.
TEST_F(SettingsPanelTest, WithoutAnAccessCodeTheEmptyPadUnlocksNothing) {
  UISettingsPanel& settings = openSettings();
  settings.accessCode.clear();
  for (int tap = 1; tap <= 4; ++tap) settings.handleSoundButtonClick();
  stepFrames(2);
  EXPECT_FALSE(flags->showDebugLevelNavigationButtons);
}

TEST_F(SettingsPanelTest, TheSliderAndSwitchFollowTheSettingsAndWriteThemBack) {
  // Volume and vibration are set before the dialog opens, because the controls take their starting
  // state from them; 0.25 and off are values the assertions can tell from full volume and on.
  engine::AudioListener::setVolume(0.25f);
  flags->vibrationEnabled = false;
  UISettingsPanel& settings = openSettings();
  stepFrames(1);
  EXPECT_FLOAT_EQ(settings.musicSlider->value(), 0.25f);
  SwitchToggle& vibration = *settings.vibrationToggle;
  EXPECT_FALSE(vibration.toggle->isOn());
  // The resting place for "off" is handlePosition and the one for "on" is its mirror image,
  // -handlePosition.
  const engine::Vec2 off = vibration.handlePosition;
  EXPECT_EQ(vibration.uiHandleRectTransform->anchoredPosition(), off) << "set at once, without animating";

  settings.musicSlider->setValue(0.75f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.75f);

  vibration.toggle->setIsOn(true);  // as a tap does
  EXPECT_TRUE(flags->vibrationEnabled);
  // The default of -1 tells a preference that was never written from a stored 0 or 1.
  EXPECT_EQ(engine::Preferences::getInt("vibrationEnabled", -1), 1);
  stepSeconds(0.2f);
  const engine::Vec2 halfway = vibration.uiHandleRectTransform->anchoredPosition();
  EXPECT_NE(halfway, off);
  EXPECT_NE(halfway, -off) << "a tap animates the handle over 0.4 s";
  // 0.2 s and 0.3 s make 0.5 s, past the 0.4 s the handle needs.
  stepSeconds(0.3f);
  EXPECT_EQ(vibration.uiHandleRectTransform->anchoredPosition(), -off);
}

}  // namespace
}  // namespace vandoly
