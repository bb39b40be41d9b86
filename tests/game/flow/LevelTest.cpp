/*
 * Checks the rules a Level keeps by itself or together with the GameManager instance. A level
 * accepts one result, calls its finish hook and then reports a failure to the manager. Other tests
 * cover which indices a looped list skips, how marker components on the root decide the kind of
 * level, and what deactivation does to the main camera. Completion actions are called directly,
 * without finishing a level.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "game/economy/SpecialLevel.h"
#include "game/economy/StoryLevel.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelCompletionAction.h"
#include "game/flow/LevelWithLongInitialization.h"
#include "game/timeline/DinoFightLevel.h"
#include "game/timeline/FightLevel.h"
#include "game/timeline/ShowFightUI.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using testing::addLive;

// Counts its finishes and notes whether the failure had been reported yet.
class CountingLevel : public Level {
 public:
  int finishes = 0;
  // Stays at -1 when the hook never ran or found no manager, which keeps those cases apart from a
  // count of 0.
  int failuresReportedBeforeFinish = -1;

  void handleFinished() override {
    ++finishes;
    if (GameManager::Instance) failuresReportedBeforeFinish = GameManager::Instance->numberOfLevelFailsInARow;
  }
};

// Notes the level it finished for, a frame after it was asked.
class NextFrameAction : public LevelCompletionAction {
 public:
  Level* finishedFor = nullptr;

  // Waiting a frame before the note leaves a gap in which a test can stop the routine. The level
  // is held by reference, so it must still exist when the routine resumes.
  engine::Routine doHandleLevelFinished(Level& level) override {
    co_await engine::nextFrame();
    finishedFor = &level;
  }
};

class LevelTest : public engine::testing::WorldTest {
 protected:
  // The store is shared by the whole process, so it is opened before any GameManager exists and
  // closed after each test.
  LevelTest() { engine::Preferences::use(engine::PreferenceStore::inMemory()); }
  ~LevelTest() override { engine::Preferences::close(); }
};

TEST_F(LevelTest, ALevelFinishesOnceWhicheverWayComesFirst) {
  auto& manager = addLive<GameManager>("Game");
  auto& failedFirst = *makeObject("Failed").addComponent<CountingLevel>();
  EXPECT_TRUE(failedFirst.finishLevelWithFailure());
  EXPECT_FALSE(failedFirst.finishLevelWithSuccess());
  EXPECT_FALSE(failedFirst.finishLevelWithFailure());
  EXPECT_TRUE(failedFirst.isFinished());
  EXPECT_EQ(failedFirst.finishes, 1);
  EXPECT_EQ(failedFirst.failuresReportedBeforeFinish, 0);  // the hook runs before the failure is reported
  EXPECT_EQ(manager.numberOfLevelFailsInARow, 1);
  // The second failure was refused, so it sends no event either.
  EXPECT_EQ(log.count("Issuing Level Failed analytics event"), 1);

  auto& succeededFirst = *makeObject("Succeeded").addComponent<CountingLevel>();
  EXPECT_TRUE(succeededFirst.finishLevelWithSuccess());
  EXPECT_FALSE(succeededFirst.finishLevelWithFailure());
  EXPECT_EQ(succeededFirst.finishes, 1);
  // Still the 1 from the first level: the refused failure isn't counted, and finishing with
  // success does not itself reset the streak.
  EXPECT_EQ(manager.numberOfLevelFailsInARow, 1);
}

// The manager is only needed for the report. Without one the result is still accepted, the hook
// runs and the log notes the lost report.
TEST_F(LevelTest, FailingWithoutAGameManagerStillFinishes) {
  auto& level = *makeObject("Alone").addComponent<CountingLevel>();
  EXPECT_TRUE(level.finishLevelWithFailure());
  EXPECT_EQ(level.finishes, 1);
  EXPECT_TRUE(log.contains("Level Alone failed with no GameManager to report it to"));
}

TEST_F(LevelTest, ALoopedListSkipsItsLastAndFirstTwoLevels) {
  auto& level = *makeObject("Level").addComponent<Level>();
  EXPECT_FALSE(level.shouldLevelBeSkipped());  // no GameManager

  auto& manager = addLive<GameManager>("Game");
  manager.maxLevelIndex = 10;
  for (int index = 1; index <= 31; ++index) {
    manager.levelIndex = index;
    // In a list of 10, the remainders 0, 1 and 2 stand for the last, first and second level. Index
    // 20 gives 0 and is skipped, 23 gives 3 and is played. Index 10 also gives 0 but belongs to
    // the first pass, where nothing is skipped.
    const bool expected = index > 10 && index % 10 < 3;  // 11, 12, 20, 21, 22, 30, 31
    EXPECT_EQ(level.shouldLevelBeSkipped(), expected) << index;
  }
  // A short list is exempt. Indices 4, 6 and 7 leave 1, 0 and 1 when divided by 3, so the
  // remainder rule would skip them all and leave nothing to play.
  manager.maxLevelIndex = 3;
  for (int index : {4, 6, 7}) {
    manager.levelIndex = index;
    EXPECT_FALSE(level.shouldLevelBeSkipped()) << index;
  }
}

// Each row adds one marker to the root and lists the answers expected. SpecialLevel counts as
// special only while vipForRv is on, whereas story and dino levels always do. Fight markers
// lengthen the transitions without making a level special. The argument of isWithLongTransitions
// leaves out long initialization, so only the "slow" row changes with it.
TEST_F(LevelTest, LevelKindsFollowTheMarkersOnTheRoot) {
  auto& flags = addLive<FeatureFlags>("Flags");
  struct Case {
    const char* name;
    void (*mark)(engine::SceneObject&);
    bool special;
    bool specialWithVip;
    bool longTransitions;
    bool longIgnoringInitialization;
  };
  const Case cases[] = {
      {"plain", [](engine::SceneObject&) {}, false, false, false, false},
      {"pack", [](engine::SceneObject& o) { o.addComponent<SpecialLevel>(); }, false, true, true, true},
      {"story", [](engine::SceneObject& o) { o.addComponent<StoryLevel>(); }, true, true, true, true},
      {"dino", [](engine::SceneObject& o) { o.addComponent<DinoFightLevel>(); }, true, true, true, true},
      {"fight", [](engine::SceneObject& o) { o.addComponent<FightLevel>(); }, false, false, true, true},
      {"versus", [](engine::SceneObject& o) { o.addComponent<ShowFightUI>(); }, false, false, true, true},
      {"slow", [](engine::SceneObject& o) { o.addComponent<LevelWithLongInitialization>(); }, false, false, true,
       false},
  };
  for (const Case& c : cases) {
    engine::SceneObject& root = makeObject(c.name);
    c.mark(root);
    auto& level = *root.addComponent<Level>();
    // Set again for each row because the row before left it on. The transition checks below run
    // with it on.
    flags.vipForRv = false;
    EXPECT_EQ(level.isSpecial(), c.special) << c.name;
    flags.vipForRv = true;
    EXPECT_EQ(level.isSpecial(), c.specialWithVip) << c.name;
    EXPECT_EQ(level.isWithLongTransitions(false), c.longTransitions) << c.name;
    EXPECT_EQ(level.isWithLongTransitions(true), c.longIgnoringInitialization) << c.name;
  }
}

TEST_F(LevelTest, DeactivatingALevelClearsTheMainCameraRigTargets) {
  auto& level = *makeObject("Level").addComponent<Level>();
  level.object().setActive(false);  // no main camera: nothing to clear

  engine::SceneObject& camera = makeObject("Main Camera");
  // The tag is what sets this camera apart from the other one, which carries the same components.
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>();
  auto& rig = *camera.addComponent<CameraMultiTarget>();
  engine::SceneObject& otherCamera = makeObject("Other Camera");
  otherCamera.addComponent<engine::Camera>();
  auto& otherRig = *otherCamera.addComponent<CameraMultiTarget>();
  rig._targets = {&makeObject("A"), &makeObject("B")};
  otherRig._targets = {&makeObject("C")};

  // Activating the level must leave the targets alone; only the deactivation that follows clears
  // them.
  level.object().setActive(true);
  EXPECT_EQ(rig._targets.size(), 2u);
  level.object().setActive(false);
  EXPECT_TRUE(rig._targets.empty());
  // A rig on a camera without the tag keeps its target.
  EXPECT_EQ(otherRig._targets.size(), 1u);
}

TEST_F(LevelTest, ACompletionActionRunsItsRoutineOnItsOwnObject) {
  auto& level = *makeObject("Level").addComponent<Level>();
  auto& action = *makeObject("Confetti", &level.object()).addComponent<NextFrameAction>();
  auto& stopped = *makeObject("Gone", &level.object()).addComponent<NextFrameAction>();
  action.handleLevelFinished(level);
  stopped.handleLevelFinished(level);
  EXPECT_EQ(action.finishedFor, nullptr);
  // Deactivated while its routine waits for the next frame, so the routine never reaches its note.
  // The level and the other action stay active, which shows that each routine depends on the
  // action's own object.
  stopped.object().setActive(false);
  stepFrames(2);
  EXPECT_EQ(action.finishedFor, &level);
  EXPECT_EQ(stopped.finishedFor, nullptr);
}

}  // namespace
}  // namespace vandoly
