// The level-complete and game-over screens over a level loop: the stored
// index, the gem award, continue, replay, the exit panel and the level's
// customisations of both screens.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneHost.h"
#include "engine/services/Application.h"
#include "engine/services/LocalizedStringBinder.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/SetButtonTextFailUICustomization.h"
#include "game/flow/SetTitleFailUICutomization.h"
#include "game/flow/TitleCompletionUICustomization.h"
#include "game/ui/BlendShapeCompleteUI.h"
#include "game/ui/BlendShapeGameOverUI.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

using testing::addLive;

// Starts with a game whose first level is loaded and reported as started, so a test can go
// straight to winning or failing it.
class ResultScreensTest : public testing::LoopFixture {
 protected:
  // The level list, screens and texts are written before makeGame(), and the flags and wallet are
  // already live by then. handleLevelStarted() comes last, once settle() has let the loading
  // finish.
  ResultScreensTest() {
    writeList(3);
    writeScreens();
    const std::string part = R"({"name": "%", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
    // Replaces the placeholder in a fresh copy of the template, so the same template serves for
    // all three text children.
    auto named = [&](const std::string& name) { return std::string(part).replace(part.find('%'), 1, name); };
    // The "#Name" fields refer to the children of that name listed further down, so renaming a
    // child means changing its field too.
    content.write("UI/Complete.json", R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "BlendShapeCompleteUI", "fields": {"titleText": "#Title", "replayButton": "#Replay",
        "continueButton": "#Continue", "exitButtonPanel": "#Exit", "levelIndexText": "#Index",
        "currencyCountText": "#Count"}}], "children": [)" +
                                        named("Title") + "," + named("Index") + "," + named("Count") + "," +
                                        R"({"name": "Continue", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
      {"name": "Replay", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
      {"name": "Exit", "components": [{"type": "RectTransform"}]}]})");
    // Two details matter to the tests below: TryAgain carries its click operation in the content,
    // so press() runs the real handler, and only its Label has a string binder, while Title has
    // none.
    content.write("UI/Over.json", R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "BlendShapeGameOverUI", "fields": {"titleText": "#Title", "tryAgainButton": "#TryAgain",
        "exitButtonPanel": "#Exit"}}], "children": [
      {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "TRY AGAIN?"}}]},
      {"name": "TryAgain", "components": [{"type": "RectTransform"}, {"type": "Button", "fields": {"onClick": [
        {"target": "#", "operation": "UIManager.handleRestartGameAfterFailureClick"}]}}], "children": [
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "RETRY"}},
          {"type": "LocalizedStringBinder"}]}]},
      {"name": "Exit", "components": [{"type": "RectTransform"}]}]})");
    content.write("Localization/Locales.json", R"({"locales": [{"code": "en", "name": "English"}]})");
    // Only id 1 has an entry; the retitling test uses id 0 as the string that cannot be found.
    content.write("Localization/UI.json",
                  R"({"entries": [{"id": 1, "key": "Slow", "texts": {"en": "Faster next time!"}}]})");
    flags = &addLive<FeatureFlags>("FeatureFlags");
    wallet = &addLive<CurrencyManager>("Wallet");
    manager = &makeGame();
    settle();
    manager->handleLevelStarted();
  }
  // The reachability set by the exit panel test is application-wide state, so it is reset here
  // rather than left for the next test.
  ~ResultScreensTest() override { engine::Application::reset(); }

  // The cast gives null while the manager shows a different kind of screen or none, which is why
  // tests assert on the result before using it.
  BlendShapeCompleteUI* complete() const { return dynamic_cast<BlendShapeCompleteUI*>(manager->ui.get()); }
  BlendShapeGameOverUI* over() const { return dynamic_cast<BlendShapeGameOverUI*>(manager->ui.get()); }
  // The level is finished first and the manager told afterwards. The wait matters to tests that
  // read the wallet or the count text, which would otherwise be caught midway.
  void win() {
    manager->level->finishLevelWithSuccess();
    manager->handleLevelComplete(true);
    stepSeconds(2.5f);  // the award and the count-up are over
  }
  // Follows a replay click: the level change has to settle before the new level is reported as
  // started.
  void restartFromStart() {
    settle();
    manager->handleLevelStarted();
  }

  FeatureFlags* flags = nullptr;
  CurrencyManager* wallet = nullptr;
  GameManager* manager = nullptr;
};

// The index goes from 1 to 2, in the manager and in the preferences, while the complete screen is
// up, not when continue is pressed. The screen still shows 1, the level just won, and continue
// then loads level 2 without counting again.
TEST_F(ResultScreensTest, TheCompleteScreenMovesTheIndexOnOnceAwardsGemsAndContinues) {
  win();
  ASSERT_NE(complete(), nullptr);
  EXPECT_EQ(manager->levelIndex, 2);
  EXPECT_EQ(engine::Preferences::getInt("LevelIndex", 0), 2);
  EXPECT_EQ(wallet->count, 150);
  EXPECT_EQ(complete()->currencyCountText->text, "150");
  EXPECT_EQ(complete()->levelIndexText->text, "1");
  EXPECT_FALSE(complete()->replayButton->object().activeSelf());  // the replay switch is off

  complete()->handleAdvanceLevelClick();
  settle();
  EXPECT_EQ(manager->level->levelIndex, 2);
  EXPECT_EQ(manager->levelIndex, 2);  // no second increment
}

// At 0.3 s the click is dropped without switching input off, so a later click can still be
// accepted.
TEST_F(ResultScreensTest, ContinueIsIgnoredInTheFirstHalfSecond) {
  manager->handleLevelComplete(true);
  stepSeconds(0.3f);
  complete()->handleAdvanceLevelClick();
  EXPECT_TRUE(complete()->inputEnabled);
  EXPECT_FALSE(manager->isLevelChangeRunning());
}

// The flag has to be set before win(), as the index and the award are settled during the
// completion it triggers.
TEST_F(ResultScreensTest, ASpecialLevelKeepsTheIndexAndEarnsNothing) {
  manager->level->isSpecialLevel = true;
  win();
  EXPECT_EQ(manager->levelIndex, 1);
  EXPECT_FALSE(complete()->levelIndexIncremented);
  EXPECT_EQ(wallet->count, 0);
}

// The index goes 2, back to 1 on the replay click, and to 2 again on the second win. The wallet
// stays at 150 instead of reaching 300, so going back an index does not renew the award.
TEST_F(ResultScreensTest, AReplayAfterSuccessTakesTheIndexBackAndTheReplayedWinEarnsNothing) {
  flags->showReplayButton = true;
  win();
  EXPECT_TRUE(complete()->replayButton->object().activeSelf());
  complete()->handleRestartGameAfterSuccessClick();
  EXPECT_EQ(manager->levelIndex, 1);
  restartFromStart();
  EXPECT_EQ(manager->level->levelIndex, 1);
  win();
  EXPECT_EQ(manager->levelIndex, 2);
  EXPECT_EQ(wallet->count, 150);
}

TEST_F(ResultScreensTest, TheGameOverExitPanelShowsOnlyOnSpecialLevelsWhileOnline) {
  addLive<QuorrelAdManager>("Ads");
  struct Case {
    bool special;
    engine::NetworkReachability network;
    bool shown;
  };
  // The first two cases each lack one of the conditions, special level or network, and only the
  // third has both.
  for (const Case& c : {Case{false, engine::NetworkReachability::ReachableViaLocalAreaNetwork, false},
                        Case{true, engine::NetworkReachability::NotReachable, false},
                        Case{true, engine::NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
    engine::Application::setInternetReachability(c.network);
    manager->level->isSpecialLevel = c.special;
    manager->handleLevelFailed("Level failed");
    stepFrames(2);
    ASSERT_NE(over(), nullptr);
    EXPECT_EQ(over()->exitButtonPanel->activeSelf(), c.shown) << c.special;
    manager->level->isSpecialLevel = false;
  }
}

TEST_F(ResultScreensTest, TheLevelRetitlesTheCompleteScreen) {
  // The customisation sits on the level's own object and must be there before win() brings up the
  // screen.
  auto* title = manager->level->object().addComponent<TitleCompletionUICustomization>();
  title->title = "Chapter done";
  win();
  EXPECT_EQ(complete()->titleText->text, "Chapter done");
}

TEST_F(ResultScreensTest, TheLevelRetitlesTheGameOverScreenOrTurnsTryAgainIntoContinue) {
  auto* subtitle = manager->level->object().addComponent<SetTitleFailUICutomization>();
  subtitle->title = "Too slow!";
  manager->handleLevelFailed("Level failed");
  stepFrames(2);
  ASSERT_NE(over(), nullptr);
  EXPECT_EQ(over()->titleText->text, "Too slow!");  // the title has no binder: the fallback
  // Removed at once so that the second failure below is shaped by the button customisation alone.
  engine::destroyImmediate(subtitle);

  // With a binder on the title: the fallback stays unless the string has an entry.
  engine::Text& title = *over()->titleText;
  auto* binder = title.object().addComponent<engine::LocalizedStringBinder>();
  // Passes the binder's resolved string on to the title's text, as a link stored in content would.
  binder->onStringUpdated.persistentCalls.push_back({engine::Ref<engine::Object>(&title), "Text.setText", {}});
  // Id 0 has no entry in the UI table, so the fallback text stays; id 1 resolves and replaces it.
  over()->setSubtitle({"UI", 0}, "Too slow!");
  EXPECT_EQ(title.text, "Too slow!");
  over()->setSubtitle({"UI", 1}, "Too slow!");
  EXPECT_EQ(title.text, "Faster next time!");

  auto* button = manager->level->object().addComponent<SetButtonTextFailUICustomization>();
  manager->handleLevelFailed("Level failed");
  stepFrames(2);
  engine::Button& tryAgain = *over()->tryAgainButton;
  EXPECT_EQ(tryAgain.object().getComponentInChildren<engine::Text>()->text, "Continue");
  EXPECT_EQ(tryAgain.object().getComponentInChildren<engine::LocalizedStringBinder>()->localizedString(),
            button->localizedString);
  // Goes through the onClick stored in UI/Over.json. The failed level 1 is left for level 2,
  // although it was never won.
  tryAgain.press();
  settle();
  EXPECT_EQ(manager->levelIndex, 2);
  EXPECT_EQ(manager->level->levelIndex, 2);  // straight on, no progression screen in between
}

}  // namespace
}  // namespace vandoly
