/*
 * Opens the gameplay screen in a headless world and checks its frame-rate text and its pop-up
 * message. The fixture puts the settings, the monitor and a 60 fps target in place first; a test
 * then sets any flag it needs, opens the screen and steps time. Checks read component state
 * directly, so the order of flag, screen and frames is what each test depends on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/debug/FPSMonitor.h"
#include "game/flow/FeatureFlags.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/UIGameplay.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// The sample gameplay screen over a scene with the stored settings and the
// frame-rate monitor.
class GameplayScreenTest : public engine::testing::WorldTest {
 protected:
  GameplayScreenTest() {
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    flags = makeObject("FeatureFlags").addComponent<FeatureFlags>();
    monitor = makeObject("FPSMonitor").addComponent<FPSMonitor>();
    engine::Time::setTargetFrameRate(60);
  }
  ~GameplayScreenTest() override { engine::Preferences::close(); }

  BlendShapeGameplayUI& openHud() {
    engine::SceneObject& screen =
        *engine::instantiate(*engine::Resources::load<engine::SceneObject>("UI/GameplayUI"));
    return *screen.getComponent<BlendShapeGameplayUI>();
  }

  FeatureFlags* flags = nullptr;
  FPSMonitor* monitor = nullptr;
};

TEST_F(GameplayScreenTest, WithDebugNavigationTheHudShowsTheFrameRate) {
  // Set before the screen opens, so the HUD meets the flag whether it reads it at creation or on
  // its first frame.
  flags->showDebugLevelNavigationButtons = true;
  BlendShapeGameplayUI& hud = openHud();
  stepFrames(1);
  ASSERT_TRUE(hud.debugFpsText);
  EXPECT_TRUE(hud.debugFpsText->object().activeSelf());
  EXPECT_EQ(monitor->text.get(), hud.debugFpsText.get());
  stepSeconds(1.1f);
  EXPECT_NEAR(monitor->m_CurrentFps, 60, 1);  // headless frames are 1/60 s
  // The measured rate is put back into the expected string, so a reading of 59 expects "59/60 FPS"
  // and the tolerance above carries over; the second number is the target set in the fixture.
  EXPECT_EQ(hud.debugFpsText->text, std::to_string(monitor->m_CurrentFps) + "/60 FPS");
}

TEST_F(GameplayScreenTest, WithoutDebugNavigationTheFrameRateStaysHidden) {
  BlendShapeGameplayUI& hud = openHud();
  stepSeconds(1.1f);
  EXPECT_FALSE(hud.debugFpsText->object().activeSelf());
  EXPECT_FALSE(monitor->text);
}

TEST_F(GameplayScreenTest, AMessagePopsInUpperCaseAndFadesAway) {
  BlendShapeGameplayUI& hud = openHud();
  auto* screen = hud.object().getComponent<UIGameplay>();
  engine::Text& message = *makeObject("Message", &hud.object()).addComponent<engine::Text>();
  // Swaps in a text the test owns, before the first frame, so that its scale and colour can be
  // watched directly.
  screen->textMessage = &message;
  stepFrames(1);
  screen->showTextMessage("perfect!");
  EXPECT_EQ(message.text, "PERFECT!");
  // At 1.2 s the pop has settled at normal size and the text is still opaque; at 2.2 s in all it
  // has faded out.
  stepSeconds(1.2f);
  EXPECT_FLOAT_EQ(message.transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(message.color.a, 1.0f);
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(message.color.a, 0.0f);
}

}  // namespace
}  // namespace vandoly
