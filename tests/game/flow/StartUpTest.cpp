/*
 * Runs the game from its loader scene to the start screen through AppRun, which takes a data
 * folder, the remote values as JSON and the delay until they are ready. The tests measure when the
 * game scene arrives, how remote values choose the level list and what a later run remembers. Runs
 * that share a data folder share their stored preferences.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneQuery.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/QuorrelLoader.h"
#include "game/ui/UIGameplay.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/game/flow/AppRun.h"

namespace vandoly {
namespace {

using testing::AppRun;

// Console output is a global switch, so it is turned back on after each test. The data folder
// belongs to the fixture and outlives the single runs within a test.
class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() { engine::Log::setConsoleOutput(false); }
  ~StartUpTest() override { engine::Log::setConsoleOutput(true); }

  engine::LogCapture log;
  engine::testing::ServiceTestFolder data;
};

constexpr float kFrame = 1.0f / 60.0f;

// Polls come a tenth of a second apart. Ready at once, the first poll at 0.1 s finds it and the
// wait of 0.1 s gives 0.2. If it never comes, the 50th poll at 5.0 s gives up and the game still
// starts at 5.1. Three frames, 0.05 s, are allowed on top.
TEST_F(StartUpTest, TheGameSceneComesAPollAFrameAndATenthAfterTheConfigurationIsReady) {
  struct Case {
    const char* when;
    // Seconds from the start of the run; a negative value means never.
    float readyAfter;
    // The poll that finds it (or the 50th), then one frame and 0.1 s.
    float earliest;
    float latest;
  };
  for (const Case& c : {Case{"at once", 0.0f, 0.2f, 0.2f + 3 * kFrame}, Case{"late", 1.0f, 1.1f, 1.3f + 3 * kFrame},
                        Case{"never", -1.0f, 5.1f, 5.1f + 3 * kFrame}}) {
    AppRun run(data.path(), "{}", c.readyAfter);
    std::optional<float> at = run.timeUntilGame();
    // Stops the test when the game scene never came, before the empty optional is read.
    ASSERT_TRUE(at) << c.when;
    EXPECT_GE(*at, c.earliest) << c.when;
    EXPECT_LE(*at, c.latest) << c.when;
    EXPECT_EQ(run.analytics.customDimension(1), "A") << c.when;
    EXPECT_TRUE(engine::findObjectOfType<QuorrelLoader>()) << c.when;  // it outlives the loader scene
  }
}

// The comparison is exact, so "TRUE", an unknown word and an empty value all keep the main list.
// The two lists open with different levels, which makes the choice visible in the level's name.
TEST_F(StartUpTest, OnlyTheExactRemoteValueTrueChoosesTheAlternativeList) {
  struct Case {
    const char* fake;
    bool realGame;
    const char* firstLevel;
  };
  for (const Case& c : {Case{"true", false, "Level02(Clone)"}, Case{"false", true, "Level01(Clone)"},
                        Case{"unknown", true, "Level01(Clone)"}, Case{"TRUE", true, "Level01(Clone)"},
                        Case{"", true, "Level01(Clone)"}}) {
    AppRun run(data.path(), std::string(R"({"Fake": ")") + c.fake + "\"}", 0.0f);
    GameManager& manager = run.untilStartScreen();
    EXPECT_EQ(GameManager::realGame, c.realGame) << c.fake;
    EXPECT_EQ(run.analytics.customDimension(1), c.realGame ? "A" : "B") << c.fake;
    EXPECT_EQ(manager.level->object().name(), c.firstLevel) << c.fake;
    EXPECT_EQ(manager.levelsTemplate.get(),
              (c.realGame ? manager.levelsDefinitionList : manager.fakeLevelsDefinitionList).get())
        << c.fake;
  }
}

// The switch has to arrive before the manager picks its list. Were it late, the manager would have
// taken the main list, whose second level is Level02 and not Level03.
TEST_F(StartUpTest, TheRemoteSwitchesAreInBeforeTheGameManagerChoosesItsList) {
  AppRun run(data.path(), R"({"previousLeC": "true"})", 0.0f);
  GameManager& manager = run.untilStartScreen();
  EXPECT_EQ(manager.levelsTemplate.get(), manager.previousLevelsDefinitionList.get());
  EXPECT_EQ(manager.getLevelDefinitionForIndex(2)->object().name(), "Level03");
}

TEST_F(StartUpTest, ATapOnTheStartScreenStartsTheLevelAndTheIndexOutlivesTheRun) {
  {
    AppRun first(data.path(), "{}", 0.0f);
    GameManager& manager = first.untilStartScreen();
    EXPECT_EQ(manager.levelIndex, 1);
    EXPECT_EQ(manager.ui->object().name(), "GameStartUI(Clone)");
    first.world.system<engine::InputSystem>().play(engine::InputScript::load("content/Input/StartTap.txt"));
    // Gives the scripted tap a few frames to reach the button and the screen time to change.
    first.world.stepFrames(4);
    EXPECT_NE(dynamic_cast<UIGameplay*>(manager.ui.get()), nullptr);
    EXPECT_NE(manager.getGameplayUi(), nullptr);

    manager.handleLevelComplete(true);
    manager.handleAdvanceLevel(true, true, true, true);
    EXPECT_EQ(manager.levelIndex, 2);
  }
  // The first run has been destroyed at the end of its block, so this one can learn the index only
  // from the data folder. A fresh folder would give 1.
  AppRun second(data.path(), "{}", 0.0f);
  GameManager& manager = second.untilStartScreen();
  EXPECT_EQ(manager.levelIndex, 2);
  EXPECT_EQ(manager.level->object().name(), "Level02(Clone)");
}

}  // namespace
}  // namespace vandoly
