/*
 * Opens the sample screens and levels in a test world and checks the words a player would read,
 * first in English and then after a change of locale. A test instantiates a template, steps a few
 * frames so that its components can start, and reads labels by their child path or through the HUD
 * component. The locale changes through Localization::current() or through a simulated tap, and
 * screens opened beforehand must follow. Both fixtures put an in-memory preference store in place
 * before they load anything and close it at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LanguageUI.h"
#include "engine/services/Localization.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/Level.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/UIManager.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// The sample screens and levels as the game ships them, in English and then
// in French.
class ScreenTextsTest : public engine::testing::WorldTest {
 protected:
  ScreenTextsTest() { engine::Preferences::use(engine::PreferenceStore::inMemory()); }
  ~ScreenTextsTest() override { engine::Preferences::close(); }

  engine::SceneObject& open(const std::string& path) {
    auto* screen = engine::Resources::load<engine::SceneObject>(path);
    if (!screen) throw std::runtime_error(path + " did not load");
    return *engine::instantiate(*screen);
  }
  // Walks down childPath one name at a time. For "TryAgainButton/Label" the first slash is at 14,
  // which gives "TryAgainButton"; the search from 15 finds no slash, so the string's end at 20
  // closes "Label", and from becomes 21, which ends the loop. A missing child or Text comes back
  // as a marker in angle brackets, so a failed comparison prints what was absent.
  static std::string textOf(engine::SceneObject& root, const std::string& childPath) {
    engine::SceneObject* at = &root;
    size_t from = 0;
    while (from <= childPath.size()) {
      const size_t slash = std::min(childPath.find('/', from), childPath.size());
      const std::string name = childPath.substr(from, slash - from);
      engine::SceneObject* next = nullptr;
      // There is no break, so among children of the same name the last one is taken.
      for (auto& child : at->children())
        if (child->name() == name) next = child.get();
      if (!next) return "<no " + name + ">";
      at = next;
      from = slash + 1;
    }
    auto* text = at->getComponent<engine::Text>();
    return text ? text->text : "<no text>";
  }
  // The extra frame gives bound texts time to take the new strings before a test reads them.
  void selectLocale(const std::string& code) {
    engine::Localization::current().selectLocale(code);
    stepFrames(1);
  }
};

TEST_F(ScreenTextsTest, TheResultScreensSpeakTheSelectedLanguage) {
  engine::SceneObject& over = open("UI/GameOverUI");
  engine::SceneObject& complete = open("UI/GameCompleteUI");
  stepFrames(1);
  EXPECT_EQ(textOf(over, "Title"), "TRY AGAIN?");
  EXPECT_EQ(textOf(over, "TryAgainButton/Label"), "RETRY");
  EXPECT_EQ(textOf(complete, "Title"), "LEVEL COMPLETE");
  EXPECT_EQ(textOf(complete, "ContinueButton/Label"), "CONTINUE");

  selectLocale("fr");
  EXPECT_EQ(textOf(over, "Title"), "ENCORE UNE FOIS ?");
  EXPECT_EQ(textOf(over, "TryAgainButton/Label"), "RÉESSAYER");
  EXPECT_EQ(textOf(complete, "Title"), "NIVEAU TERMINÉ");
  EXPECT_EQ(textOf(complete, "ContinueButton/Label"), "CONTINUER");

  // A language without these entries keeps the texts the templates give.
  selectLocale("de");
  // Expected here is the French label left by the previous locale, not the English one from the
  // start.
  EXPECT_EQ(textOf(complete, "ContinueButton/Label"), "CONTINUER");
}

TEST_F(ScreenTextsTest, ALevelTitleReachesTheHudAndFollowsTheLanguage) {
  engine::SceneObject& gameplay = open("UI/GameplayUI");
  auto* hud = gameplay.getComponent<BlendShapeGameplayUI>();
  ASSERT_NE(hud, nullptr);
  engine::SceneObject& level = open("Levels/Level01");
  stepFrames(2);
  EXPECT_FALSE(hud->titleContainer->activeSelf()) << "the title waits three frames for the HUD";
  // Four frames in all have now passed, one more than the wait.
  stepFrames(2);
  EXPECT_TRUE(hud->titleContainer->activeSelf());
  EXPECT_EQ(hud->titleText->text, "STRIKE A POSE!");
  EXPECT_EQ(textOf(gameplay, "RestartButton/Label"), "RESTART");

  selectLocale("fr");
  EXPECT_EQ(hud->titleText->text, "PRENDS LA POSE !");
  EXPECT_EQ(textOf(gameplay, "RestartButton/Label"), "RECOMMENCER");

  level.setActive(false);  // the level goes: its title with it
  EXPECT_FALSE(hud->titleContainer->activeSelf());
}

class HudTitleTest : public engine::testing::WorldTest {
 protected:
  HudTitleTest() {
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    engine::SceneObject& gameplay = *engine::instantiate(*engine::Resources::load<engine::SceneObject>("UI/GameplayUI"));
    hud = gameplay.getComponent<BlendShapeGameplayUI>();
    stepFrames(1);
  }
  ~HudTitleTest() override { engine::Preferences::close(); }
  BlendShapeGameplayUI* hud = nullptr;
};

// Key id 0 means the second argument is shown as it stands and the localized binding is switched
// off, so that it cannot overwrite the plain words. Any text given with key id 1 loses to the
// table's entry. The results are read without stepping a frame, so setTitle has to act at once.
TEST_F(HudTitleTest, KeyIdZeroShowsThePlainFallbackAndAnEmptyOneHidesTheTitle) {
  hud->setTitle(0, "Plain words!");
  EXPECT_TRUE(hud->titleContainer->activeSelf());
  EXPECT_EQ(hud->titleText->text, "Plain words!");
  EXPECT_FALSE(hud->titleLocalizeStringEvent->enabled());
  hud->setTitle(1, "ignored fallback");
  EXPECT_EQ(hud->titleText->text, "STRIKE A POSE!");
  hud->setTitle(0, "");
  EXPECT_FALSE(hud->titleContainer->activeSelf());
}

TEST_F(ScreenTextsTest, TappingALanguageOnTheLanguageScreenSwitchesTheTextsAndMovesTheCheckmark) {
  auto& input = world.system<engine::InputSystem>();
  world.system<engine::EventSystem>();
  engine::SceneObject& over = open("UI/GameOverUI");
  engine::SceneObject& screen = open("UI/LanguageUI");
  stepFrames(2);
  auto* languages = screen.getComponent<LanguageUI>();
  ASSERT_EQ(languages->buttons.size(), 2u);
  // Joins the names of all buttons with an active checkmark: two marks at once would read
  // "EnglishFrench" and none would read as an empty string, so one comparison covers both buttons.
  auto checked = [&] {
    std::string names;
    for (auto& button : languages->buttons)
      if (button->checkmarkImage->object().activeSelf()) names += button->model->name;
    return names;
  };
  EXPECT_EQ(checked(), "English");

  // English sits in the middle of the view, French one button below it.
  input.touchDown(0, {540.0f, 800.0f});
  input.touchUp(0);
  stepFrames(3);
  EXPECT_EQ(engine::Localization::current().selectedLocale()->code, "fr");
  EXPECT_EQ(checked(), "French");
  EXPECT_EQ(textOf(over, "Title"), "ENCORE UNE FOIS ?");
}

}  // namespace
}  // namespace vandoly
