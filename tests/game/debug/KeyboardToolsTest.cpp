// The keyboard tools in the game scene, driven by input scripts through the
// input system: the console acts on one key per frame, changes levels,
// kills the player and keeps its last line across runs; the time provider
// plays the step timeline while W or S is held.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/World.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/KeyboardTimeProvider.h"
#include "game/flow/GameManager.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/game/flow/AppRun.h"

namespace vandoly {
namespace {

class KeyboardTools : public ::testing::Test {
 protected:
  // Console output is a global log setting, so the destructor turns it on again for the tests that
  // follow.
  KeyboardTools() { engine::Log::setConsoleOutput(false); }
  ~KeyboardTools() override { engine::Log::setConsoleOutput(true); }

  void play(const std::string& script) {
    run.world.system<engine::InputSystem>().play(engine::InputScript::parse(script, "keys"));
  }
  void stepFrames(int frames) { run.world.stepFrames(frames); }
  bool levelChanging() const { return manager.isLevelChangeRunning(); }
  // Frames until the level change asked for has loaded.
  void untilLoaded() {
    // The limit of 600 frames turns a level change that hangs into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && (levelChanging() || !manager.level); ++frame) run.world.step();
    ASSERT_FALSE(levelChanging());
  }

  // Nothing hands the field to the console; the two work together by sitting on the same object.
  // The fixture keeps the field so that tests can type into it and read it.
  DebugConsole& addConsole() {
    engine::SceneObject* object = engine::SceneObject::create("Console", nullptr);
    field = object->addComponent<engine::InputField>();
    return *object->addComponent<DebugConsole>();
  }
  // Gives null when the loaded level is not a StepRunnerLevel or has no player, so callers assert
  // on the result before using it.
  StepTimelineUpdater* playerUpdater() const {
    auto* level = dynamic_cast<StepRunnerLevel*>(manager.getLoadedLevel());
    return level && level->player ? level->player->updater.get() : nullptr;
  }

  // The order matters: the run needs the folder's path, and the manager comes from playing that
  // run up to the start screen. Destruction goes in reverse, so the run ends before its folder
  // does.
  engine::testing::ServiceTestFolder data;
  testing::AppRun run{data.path(), "{}", 0.0f};
  GameManager& manager = run.untilStartScreen();
  engine::InputField* field = nullptr;
};

TEST_F(KeyboardTools, RightArrowAndEqualsInOneFrameChangeOnlyTheLevel) {
  addConsole();
  stepFrames(1);
  // A Ref rather than a plain pointer, because the level change destroys the updater's level while
  // the hook may still look at it; the hook tests it before each read.
  engine::Ref<StepTimelineUpdater> updater = playerUpdater();
  ASSERT_TRUE(updater);
  ASSERT_FALSE(updater->autoplay);
  // Read right after the updates, before the old level goes.
  bool autoplayed = false;
  const int hook = run.world.addHook(engine::FramePhase::AfterUpdate, [&] {
    if (updater) autoplayed = autoplayed || updater->autoplay;
  });
  play("0 key down RightArrow\n0 key down Equals\n");
  stepFrames(1);
  // The hook captures locals by reference and has done its work after this one frame, so it is
  // removed before the frames of the level load.
  run.world.removeHook(hook);
  EXPECT_FALSE(autoplayed) << "Equals waits behind the level change";
  untilLoaded();
  EXPECT_EQ(manager.levelIndex, 2);
}

TEST_F(KeyboardTools, LeftArrowAtTheFirstLevelOpensTheLast) {
  addConsole();
  ASSERT_EQ(manager.levelIndex, 1);
  play("0 key press LeftArrow\n");
  stepFrames(1);
  untilLoaded();
  EXPECT_EQ(manager.levelIndex, manager.getMaxLevelIndex());
}

TEST_F(KeyboardTools, EqualsPlaysTheTimelineBackwardsWhileRightShiftIsHeld) {
  addConsole();
  stepFrames(1);
  StepTimelineUpdater* updater = playerUpdater();
  ASSERT_NE(updater, nullptr);
  play("0 key down RightShift\n1 key down Equals\n4 key up Equals\n");
  stepFrames(2);
  EXPECT_TRUE(updater->autoplay);
  EXPECT_TRUE(updater->backwards);
  stepFrames(3);
  EXPECT_FALSE(updater->autoplay);
}

TEST_F(KeyboardTools, VKillsThePlayerOnRelease) {
  addConsole();
  auto* level = dynamic_cast<StepRunnerLevel*>(manager.getLoadedLevel());
  ASSERT_TRUE(level && level->player);
  play("0 key down V\n2 key up V\n");
  stepFrames(2);
  EXPECT_FALSE(level->player->dead) << "pressing alone does nothing";
  stepFrames(1);
  EXPECT_TRUE(level->player->dead);
}

TEST_F(KeyboardTools, ReturnSendsTheLineAndUpBringsItBackAfterTheStoreReopens) {
  DebugConsole& console = addConsole();
  std::vector<std::string> words;
  console.events.add([&](DebugConsoleEvent& event) { words = event.words; });
  field->setText("load 12");
  play("0 key press Return\n");
  stepFrames(1);
  EXPECT_EQ(words, (std::vector<std::string>{"load", "12"}));
  EXPECT_EQ(field->text(), "");

  engine::Preferences::close();  // committed on close, as a later run finds it
  engine::Preferences::open(data.path());
  play("0 key press UpArrow\n");
  stepFrames(1);
  EXPECT_EQ(field->text(), "load 12");
}

// The frames go W down, W held, W up, S down. Autoplay is therefore on after the first, off after
// the third, and on again after the fourth, now with the direction reversed.
TEST_F(KeyboardTools, TheTimeProviderPlaysForwardOnWAndBackwardOnS) {
  engine::SceneObject::create("Keys", nullptr)->addComponent<KeyboardTimeProvider>();
  stepFrames(1);
  StepTimelineUpdater* updater = playerUpdater();
  ASSERT_NE(updater, nullptr);
  play("0 key down W\n2 key up W\n3 key down S\n");
  stepFrames(1);
  EXPECT_TRUE(updater->autoplay);
  EXPECT_FALSE(updater->backwards);
  stepFrames(2);
  EXPECT_FALSE(updater->autoplay);
  stepFrames(1);
  EXPECT_TRUE(updater->autoplay);
  EXPECT_TRUE(updater->backwards);
}

}  // namespace
}  // namespace vandoly
