/*
 * Plays the game manager's loop of loading, starting, ending, restarting and advancing levels,
 * with written lists and screens in place of the real content. startGame() or makeGame() brings
 * the game up, a request such as handleAdvanceLevel() opens a transition, and settle() steps until
 * the change is over. The tests then compare the manager's index, the loaded level, the current
 * screen, the stored preference and the log. The progress index may run past the end of the list,
 * while a level's own levelIndex stays its position in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneHost.h"
#include "engine/services/AnalyticsRecorder.h"
#include "game/common/TransformUtils.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelDefinitionList.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

using engine::Preferences;

// Adds a lookup in the recorded analytics to the loop fixture, for faults that the game reports as
// error events.
class LevelLoopTest : public testing::LoopFixture {
 protected:
  // Kind, severity and the whole text must match, so a report that only contains the text does not
  // count.
  bool reported(engine::ErrorSeverity severity, const std::string& text) {
    for (const auto& e : engine::AnalyticsRecorder::of(world).events())
      if (e.kind == engine::AnalyticsEventKind::Error && e.severity == severity && e.text == text) return true;
    return false;
  }
};

TEST_F(LevelLoopTest, FirstRunOpensInstantlyInBlackAndWaitsOnTheStartScreenOfLevelOne) {
  writeList(3);
  writeScreens();
  GameManager& manager = makeGame();
  // A single frame, because the opening transition must be caught while it still covers the load;
  // after settle() it is gone.
  stepFrames(1);  // the start
  auto* opening = TransformUtils::findInScene<UITransition>(1);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->transitionInDuration, 0.0f);
  EXPECT_EQ(opening->color, engine::Color::black);
  EXPECT_TRUE(manager.initialized);
  EXPECT_EQ(manager.maxLevelIndex, 3);
  EXPECT_TRUE(manager.isLevelChangeRunning());

  settle();
  EXPECT_EQ(manager.levelIndex, 1);
  ASSERT_TRUE(manager.level);
  EXPECT_EQ(manager.level->levelIndex, 1);
  EXPECT_EQ(screenName(manager), "Start(Clone)");
  EXPECT_EQ(Preferences::getInt("LevelIndex", 0), 1);
  EXPECT_FALSE(manager.isLevelChangeRunning());
  EXPECT_EQ(TransformUtils::findInScene<UITransition>(1), nullptr);  // the opening has ended

  manager.handleLevelStarted();
  stepFrames(1);
  EXPECT_EQ(screenName(manager), "Gameplay(Clone)");
  EXPECT_NE(manager.getGameplayUi(), nullptr);
}

// Index 11 is position 1 of the second round and 12 is position 2. Both ask to be skipped, and
// passing 11 still issues its completed event. Index 13 gives (13 - 1) % 10 + 1 = 3, so the
// manager stays at 13 while the level calls itself 3.
TEST_F(LevelLoopTest, ALoopedListSkipsElevenAndTwelveAndLoadsThirteenAtPositionThree) {
  GameManager& manager = startGame(10, 11);
  EXPECT_EQ(manager.levelIndex, 13);
  ASSERT_TRUE(manager.level);
  EXPECT_EQ(manager.level->levelIndex, 3);
  EXPECT_EQ(log.count("Skipping level because it demands to be skipped: 11"), 1);
  EXPECT_EQ(log.count("Skipping level because it demands to be skipped: 12"), 1);
  EXPECT_EQ(log.count("Issuing Level Completed analytics event: Level Index: 11"), 1);
  EXPECT_EQ(Preferences::getInt("LevelIndex", 0), 13);
  // Only the loaded level is left in the scene.
  stepFrames(1);
  std::vector<Level*> levels;
  for (auto* root : scene.rootObjects())
    if (auto* l = root->getComponent<Level>()) levels.push_back(l);
  EXPECT_EQ(levels.size(), 1u);
}

// The level knows only its position 3, but progress must stay at 13 and not fall back to 3 when it
// is loaded again.
TEST_F(LevelLoopTest, RestartReloadsTheListPositionOfTheLoadedLevel) {
  GameManager& manager = startGame(10, 13);
  manager.handleLevelStarted();
  manager.handleRestartGame(true, false);
  EXPECT_TRUE(log.contains("Issuing Level Restart analytics event: Level Index: 13"));
  settle();
  EXPECT_EQ(manager.levelIndex, 13);
  ASSERT_TRUE(manager.level);
  EXPECT_EQ(manager.level->levelIndex, 3);
  EXPECT_EQ(screenName(manager), "Start(Clone)");
}

// The store unloads the level while the restart is still covering the screen, so the restart can
// no longer take the position from the level it began with. It falls back on the manager's index,
// 2, without touching the lost level.
TEST_F(LevelLoopTest, ARestartWhoseLevelWentDuringTheTransitionReloadsTheCurrentIndex) {
  GameManager& manager = startGame(10, 2);
  manager.handleLevelStarted();
  manager.handleRestartGame(false, false);
  stepFrames(5);  // still covering
  manager.showStoreUi();
  EXPECT_FALSE(manager.level);
  settle();
  ASSERT_TRUE(manager.level);
  EXPECT_EQ(manager.level->levelIndex, 2);
  EXPECT_FALSE(log.contains("MissingReference"));
}

TEST_F(LevelLoopTest, AdvancingPassesADueProgressionScreenAndASpecialLevelKeepsTheIndex) {
  GameManager& manager = startGame(10);
  auto model = std::make_unique<SpecialAdProgressionItemModel>();
  model->id = "Dino";
  model->levelIndexAtWhichItsUnlocked = 3;
  model->numberOfStepsToUnlock = 3;
  // Registered straight in the list, without a marker or a build. The model stays owned by the
  // test and has to live until its end.
  manager.levels->specialAdProgressionItems.emplace_back(model.get());

  // The flag is set on the loaded instance only, so the level 1 that comes in after this advance
  // is a regular one again.
  manager.level->isSpecialLevel = true;
  manager.handleAdvanceLevel(true, true, true, true);
  EXPECT_TRUE(log.contains("GameManager.handleAdvanceLevel(): Level index is not incremented (special level)"));
  EXPECT_NE(screenName(manager), "Progression(Clone)");
  settle();
  EXPECT_EQ(manager.levelIndex, 1);
  EXPECT_EQ(Preferences::getInt("LevelIndex", 0), 1);

  // Unlocking at 3 with 3 steps makes level 2 part of the item's window. The index is moved on
  // before the progression screen opens, so no later step may add to it for the same advance.
  manager.handleAdvanceLevel(true, true, true, false);  // a regular level 1: level 2 is in the window
  EXPECT_EQ(manager.levelIndex, 2);
  EXPECT_EQ(screenName(manager), "Progression(Clone)");
  EXPECT_FALSE(manager.level);  // the progression screen unloads the level
  auto* progression = dynamic_cast<SpecialLevelAdProgressionUI*>(manager.ui.get());
  ASSERT_NE(progression, nullptr);
  EXPECT_EQ(progression->specialAdProgressionItemModel.get(), model.get());
  EXPECT_FALSE(progression->showAdOnStart);

  // Written by hand in place of a real showing. With the key at 1 the item is no longer due, and
  // the next advance goes straight to level 3.
  Preferences::setInt("SepcialAdLevelShown" + model->id, 1);  // shown once: no more
  // The progression screen has unloaded the level, so level 2 must be loaded before it can be
  // advanced from.
  manager.transitionToNextLevel(true, false);
  settle();
  manager.handleAdvanceLevel(true, true, true, true);
  EXPECT_NE(screenName(manager), "Progression(Clone)");
  settle();
  EXPECT_EQ(manager.levelIndex, 3);
}

// The count belongs to the level index, not to the instance: a restart of the same level keeps it
// at 3, and loading index 2 sets it to 0. The excessive report comes once, while the plain failure
// is reported each time.
TEST_F(LevelLoopTest, TheThirdFailureInARowIsExcessiveUntilAnotherIndexLoads) {
  GameManager& manager = startGame(10);
  for (int failure = 1; failure <= 3; ++failure) {
    manager.handleLevelFailed("Level failed");
    EXPECT_EQ(screenName(manager), "Over(Clone)");
  }
  EXPECT_EQ(manager.numberOfLevelFailsInARow, 3);
  EXPECT_EQ(log.count("Issuing Level Failed analytics event"), 3);
  EXPECT_EQ(log.count("Issuing LevelExcessiveFailures analytics event"), 1);

  manager.handleRestartGame(false, false);  // the same index keeps its count
  settle();
  EXPECT_EQ(manager.numberOfLevelFailsInARow, 3);
  manager.handleAdvanceLevel(true, true, false, false);
  settle();
  EXPECT_EQ(manager.levelIndex, 2);
  EXPECT_EQ(manager.numberOfLevelFailsInARow, 0);
}

// The list names level 7 but its template is absent. The game goes back to level 1 and stores that
// index, so the next run does not meet the same gap.
TEST_F(LevelLoopTest, AMissingTemplateResetsTheGameToLevelOne) {
  GameManager& manager = startGame(10, 7, {7});
  EXPECT_TRUE(log.contains("Level not found: 7"));
  EXPECT_TRUE(reported(engine::ErrorSeverity::Critical, "Game reset due to bug!"));
  EXPECT_EQ(manager.levelIndex, 1);
  ASSERT_TRUE(manager.level);
  EXPECT_EQ(manager.level->levelIndex, 1);
  EXPECT_EQ(Preferences::getInt("LevelIndex", 0), 1);
}

TEST_F(LevelLoopTest, ABrokenLevelFileNamesItsFaultAndTheGameResetsToLevelOne) {
  writeList(10);
  // The file exists but has text where a number belongs. The load has to name file, object and
  // field, and then take the same way back to level 1 as a missing template.
  content.write("Levels/L7.json", R"({"components": [{"type": "Level", "fields": {"levelIndex": "seven"}}]})");
  writeScreens();
  GameManager& manager = makeGame(7);
  settle();
  EXPECT_TRUE(log.contains("Levels/L7.json, object \"L7\", field \"Level.levelIndex\""));
  EXPECT_TRUE(reported(engine::ErrorSeverity::Critical, "Game reset due to bug!"));
  ASSERT_TRUE(manager.level);
  EXPECT_EQ(manager.level->levelIndex, 1);
}

// The definition lies outside the main list and points at no template. Its failure must not cost
// progress: the main level at the current index 2 is loaded, and the report has its own text to
// tell the two resets apart.
TEST_F(LevelLoopTest, AMissingPackLevelReportsItsOwnResetAndLoadsTheMainLevel) {
  GameManager& manager = startGame(3, 2);
  engine::SceneObject& pack = makeObject("Pack");
  auto* broken = pack.addComponent<LevelDefinition>();
  broken->levelTemplatePath = "Levels/Nothing";
  manager.transitionToNextLevel(true, false, broken);
  settle();
  EXPECT_TRUE(reported(engine::ErrorSeverity::Critical, "Game reset special level bug!"));
  ASSERT_TRUE(manager.level);
  EXPECT_EQ(manager.level->levelIndex, 2);
}

// Level 1 is itself the target of the reset, so there is nothing left to fall back on. The load
// ends with a logged message instead of another reset, and the transition still has to finish or
// the cover would stay over the game.
TEST_F(LevelLoopTest, WithoutLevelOneTheLoadFailsInTheLogAndTheGameGoesOn) {
  GameManager& manager = startGame(2, 1, {1});
  EXPECT_TRUE(log.contains("Level not found: 1"));
  EXPECT_TRUE(log.contains("Level 1 not found."));
  EXPECT_FALSE(manager.level);
  EXPECT_FALSE(manager.isLevelChangeRunning());
  EXPECT_EQ(TransformUtils::findInScene<UITransition>(1), nullptr);  // the cover has lifted
}

// Two frames are enough here, as these loads need no transition to settle. Going back from 1 gives
// 10 and stores it, and going on gives 11, which is position 1.
TEST_F(LevelLoopTest, TheTestersNavigationWrapsBackFromOneToTheLastLevel) {
  GameManager& manager = startGame(10);
  manager.loadPrevLevel();
  stepFrames(2);
  EXPECT_EQ(manager.levelIndex, 10);
  ASSERT_TRUE(manager.level);
  EXPECT_EQ(manager.level->levelIndex, 10);
  EXPECT_EQ(Preferences::getInt("LevelIndex", 0), 10);

  manager.loadNextLevel();  // 11 would be skipped in a looped list; the testers' load never skips
  stepFrames(2);
  EXPECT_EQ(manager.levelIndex, 11);
  EXPECT_EQ(manager.level->levelIndex, 1);
}

// The second advance, the transition and the testers' load are all refused, which makes three log
// lines. A refused request must not move the index either: it ends at 2, with level 2 loaded once.
TEST_F(LevelLoopTest, ASecondLevelChangeIsRefusedUntilTheRunningReloadHasLoaded) {
  GameManager& manager = startGame(10);
  manager.handleAdvanceLevel(true, true, false, false);
  manager.handleAdvanceLevel(true, true, false, false);  // a double tap
  manager.transitionToNextLevel(false, false);
  manager.loadNextLevel();
  EXPECT_EQ(log.count("a level change is already running; request refused"), 3);
  settle();
  EXPECT_EQ(manager.levelIndex, 2);
  EXPECT_FALSE(log.contains("Attempting to load a level while one is already loaded"));
  EXPECT_EQ(log.count("Loading level 2"), 1);

  manager.handleAdvanceLevel(true, true, false, false);  // once loaded, the next change goes through
  settle();
  EXPECT_EQ(manager.levelIndex, 3);
}

// loadLevel() does not unload for its caller. It throws before changing anything, so the level
// that was loaded stays the current one.
TEST_F(LevelLoopTest, LoadingOverALoadedLevelFailsWithItsMessage) {
  GameManager& manager = startGame(3);
  Level* loaded = manager.level.get();
  EXPECT_THROW(manager.loadLevel(nullptr, -1, true), std::logic_error);
  EXPECT_EQ(manager.level.get(), loaded);
}

TEST_F(LevelLoopTest, TheStoreUnloadsTheLevelAndTheHudWhileTheLevelCompleteScreenIsNoHud) {
  GameManager& manager = startGame(3);
  manager.handleLevelStarted();
  UIManager* hud = manager.ui.get();
  manager.showStoreUi();
  EXPECT_FALSE(manager.level);
  EXPECT_EQ(screenName(manager), "Store(Clone)");
  // Checked before any further step, since the HUD takes no input from the moment it starts to
  // leave but is only gone once its fade has ended.
  EXPECT_FALSE(hud->inputEnabled);  // leaving with its fade
  stepSeconds(0.5f);
  EXPECT_EQ(manager.getGameplayUi(), nullptr);

  manager.transitionToNextLevel(true, false);
  settle();
  manager.handleLevelComplete(true);
  EXPECT_EQ(screenName(manager), "Complete(Clone)");
  UIManager* complete = manager.ui.get();
  // The hide calls act on the gameplay HUD only. With the complete screen current they return null
  // and leave it in place, still taking input.
  EXPECT_EQ(manager.hideGameplayUi(), nullptr);
  EXPECT_EQ(manager.hideGameplayButtons(), nullptr);
  EXPECT_EQ(manager.ui.get(), complete);
  EXPECT_TRUE(complete->inputEnabled);
}

TEST_F(LevelLoopTest, TheLevelCompleteScreenIsPrecreatedInactiveAndShownByTheFirstCompletion) {
  GameManager& manager = startGame(3);
  // Passing true makes the search include inactive objects; the screen is made ahead of time and
  // would be missed otherwise.
  auto* precreated = TransformUtils::findInScene<UIComplete>(1, true);
  ASSERT_NE(precreated, nullptr);
  EXPECT_FALSE(precreated->object().activeSelf());
  EXPECT_TRUE(manager.gameCompleteUiTemplate->object().activeSelf());  // the template is left as it was

  FeatureFlags& flags = testing::addLive<FeatureFlags>("FeatureFlags");
  // Set after the screen was created, yet it reaches showAdOnStart, so the flag is read when the
  // screen is shown and not when it is made.
  flags.adBeforeWin = true;
  manager.handleLevelStarted();
  manager.handleLevelComplete(true);
  EXPECT_EQ(manager.ui.get(), precreated);
  EXPECT_TRUE(precreated->object().activeSelf());
  EXPECT_TRUE(precreated->showAdOnStart);
  EXPECT_EQ(manager.numberOfLevelSuccessesInARow, 1);
  EXPECT_TRUE(log.contains("Issuing Level Completed analytics event: Level Index: 1"));
}

// At most one dialog stays open. The first stops taking input as soon as the second opens and
// leaves the scene within half a second, while the start screen stays current throughout.
TEST_F(LevelLoopTest, ASecondModalDialogReplacesTheFirst) {
  GameManager& manager = startGame(3);
  UIModalTextDialog* first = manager.showModalTextDialogUi("Oops", "No internet", false);
  UIModalTextDialog* second = manager.showModalTextDialogUi("Hello", "Welcome back", true);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first->inputEnabled);
  EXPECT_TRUE(second->inputEnabled);
  EXPECT_EQ(screenName(manager), "Start(Clone)");  // dialogs sit beside the current screen
  stepSeconds(0.5f);
  std::vector<UIModalTextDialog*> open;
  for (auto* root : scene.rootObjects())
    if (auto* d = root->getComponent<UIModalTextDialog>()) open.push_back(d);
  EXPECT_EQ(open, std::vector<UIModalTextDialog*>{second});

  // Hiding goes by id: a request for another id leaves the dialog alone, so a late request meant
  // for an earlier dialog cannot close this one.
  second->modalId = "offline";
  manager.hideModalById("welcome");
  EXPECT_TRUE(second->inputEnabled);
  manager.hideModalById("offline");
  EXPECT_FALSE(second->inputEnabled);
}

}  // namespace
}  // namespace vandoly
