// The continue button: what its behaviour does for a Continue and a Skip
// press tapped through the event system (a stand-in for the HUD passes the
// press on), and the slide by the width of its localised text.
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AdsSimulator.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/ContinueButton.h"
#include "game/flow/ContinueButtonBehavior.h"
#include "tests/game/flow/LoopFixture.h"
#include "tests/game/ui/LocalizedTextFixture.h"

namespace vandoly {
namespace {

// What the HUD does with its continue button: a press goes to the level's
// behaviour with the button's type.
class ContinueButtonHud : public engine::Behaviour {
 public:
  engine::Ref<ContinueButtonBehavior> behavior;
  engine::Ref<engine::Button> button;
  ContinueButtonType type = ContinueButtonType::Continue;

  void press() { behavior->handleButtonClicked(button.get(), type); }
};

const engine::TypeRegistration<ContinueButtonHud, engine::Behaviour> hudType(
    "ContinueButtonHud", [](auto& t) { t.operation("press", &ContinueButtonHud::press); });

class ContinueButtonBehaviorTest : public testing::LoopFixture {
 protected:
  ContinueButtonBehaviorTest() : ads(engine::AdsSimulator::of(world)) {
    testing::addLive<QuorrelAdManager>("Ads");
    writeScreen("ContinueHud", "ContinueButtonHud", "", "ContinueButtonHud.press");
    manager = &startGame(3);
    manager->handleLevelStarted();
    stepSeconds(QuorrelAdManager::kSetUpDelay);  // the advertisement adapters are in
    behavior = manager->level->object().addComponent<ContinueButtonBehavior>();
    hud = engine::instantiate(*engine::Resources::load<ContinueButtonHud>("UI/ContinueHud"));
    hud->behavior = behavior;
    hud->button = hud->object().getComponentInChildren<engine::Button>();
  }
  void tap() {
    world.system<engine::InputSystem>().play(engine::InputScript::parse("0 touch down 0 540 960\n2 touch up 0\n"));
    stepFrames(4);
  }
  int skipReports() const { return log.count("Issuing Level Skipped analytics event"); }

  engine::AdsSimulator& ads;
  GameManager* manager = nullptr;
  ContinueButtonBehavior* behavior = nullptr;
  ContinueButtonHud* hud = nullptr;
};

TEST_F(ContinueButtonBehaviorTest, ContinueSkipsTheLevelAtOnceAndHidesTheButtonFromASecondPress) {
  tap();
  EXPECT_EQ(skipReports(), 1);
  EXPECT_FALSE(hud->button->object().activeSelf());
  EXPECT_TRUE(manager->level->wasContinueButtonUsed);
  tap();
  EXPECT_EQ(skipReports(), 1);
}

TEST_F(ContinueButtonBehaviorTest, SkipWaitsForTheGrantAndDoesNothingWithoutOne) {
  hud->type = ContinueButtonType::Skip;
  ads.scriptNextShow({.accept = false});  // no advertisement to show
  tap();
  stepSeconds(1.0f);
  EXPECT_EQ(skipReports(), 0);
  EXPECT_TRUE(hud->button->object().activeSelf());
  EXPECT_FALSE(manager->level->wasContinueButtonUsed);

  ads.scriptNextShow({.grantReward = true, .closeAfterSeconds = 1.0f});
  tap();
  EXPECT_EQ(skipReports(), 0);  // the advertisement is still showing
  stepSeconds(1.5f);
  EXPECT_EQ(skipReports(), 1);
  EXPECT_FALSE(hud->button->object().activeSelf());
  EXPECT_TRUE(manager->level->wasContinueButtonUsed);
}

class ContinueButtonSlideTest : public testing::LocalizedTextFixture {
 protected:
  ContinueButtonSlideTest() {
    engine::SceneObject& o = makeObject("ContinueButton");
    rect = o.addComponent<engine::RectTransform>();
    engine::Text& label = boundText("Label", "Dance!", &o);
    binderOf(label).setLocalizedString({"Levels", 7});
    binderOf(label).setEnabled(true);
    button = o.addComponent<ContinueButton>();
    button->text = &label;
    button->offsetX = 40.0f;
  }

  engine::RectTransform* rect = nullptr;
  ContinueButton* button = nullptr;
};

TEST_F(ContinueButtonSlideTest, TheButtonSlidesInByItsTextWidthAndAgainAfterALanguageChange) {
  stepSeconds(0.6f);
  const float english = rect->anchoredPosition().x;
  EXPECT_FLOAT_EQ(english, -(button->text->preferredWidth() + 40.0f));
  EXPECT_TRUE(log.contains("Preferred width: "));

  selectLocale("fr");
  EXPECT_EQ(button->text->text, "Danse maintenant !");
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -(button->text->preferredWidth() + 40.0f));
  EXPECT_NE(rect->anchoredPosition().x, english);
}

}  // namespace
}  // namespace vandoly
