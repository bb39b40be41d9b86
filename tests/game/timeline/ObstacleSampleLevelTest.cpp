// The obstacle sample level from its content file, with the gameplay screen
// and its rewind hint: a beam across the run that kills, an enemy waiting
// at the end, and the step point of the kick. Played from input scripts
// through the level's touch source and the canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepObstacle.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"
#include "game/timeline/TimelineProgressSlider.h"
#include "game/timeline/TimelineProgressSliderUI.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/DoubleTapRightSide.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/AllocationCount.h"

namespace vandoly {
namespace {

class ObstacleSampleLevel : public testing::StickFigureScene {
 protected:
  ObstacleSampleLevel() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    switches->ik.setEnabled(true);
    switches->allowDying.setEnabled(true);
    manager = makeObject("GameManager").addComponent<GameManager>();
    world.system<engine::EventSystem>();
    engine::instantiate(loadTemplate("UI/GameplayUI"));
    // The level uses the tests' own step points, so it lives with the tests
    // (beside a link to the game's characters) rather than in the game's content.
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "tests/game/timeline/content");
    engine::SceneObject& sample = loadTemplate("Levels/ObstacleSampleLevel");
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
    level = engine::instantiate(sample)->getComponent<StepRunnerLevel>();
    stepFrames(1);
    player = level->player.get();
    playhead = player->updater->timeline();
    beam = level->object().getComponentInChildren<StepObstacle>();
  }
  ~ObstacleSampleLevel() override { GameManager::Instance = nullptr; }

  void play(const std::string& script) {
    world.system<engine::InputSystem>().play(
        engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/" + script));
  }
  int stepUntil(const std::function<bool()>& done, int limit) {
    for (int n = 1; n <= limit; ++n) {
      stepFrames(1);
      if (done()) return n;
    }
    return -1;
  }
  TimelineProgressSlider* rewind() const { return player->object().getComponent<TimelineProgressSlider>(); }
  DoubleTapRightSide* hint() const { return TransformUtils::findInScene<DoubleTapRightSide>(5); }

  testing::DormantSwitches switches;
  GameManager* manager = nullptr;
  StepRunnerLevel* level = nullptr;
  PlayerCharacter* player = nullptr;
  Timeline* playhead = nullptr;
  StepObstacle* beam = nullptr;
};

TEST_F(ObstacleSampleLevel, AScriptedFingerLosesToTheBeamDoubleTapsTheHintAndWinsTheRetry) {
  ASSERT_NE(beam, nullptr);
  auto* guard = level->object().getComponentInChildren<EnemyCharacter>();
  ASSERT_NE(guard, nullptr);
  play("ObstacleSampleRetry.txt");
  ASSERT_GT(stepUntil([&] { return player->dead; }, 120), 0) << "the beam crosses the run";
  EXPECT_EQ(beam->hitCount, 1);
  const float hitAt = playhead->getGlobalTime();
  EXPECT_GT(guard->timeline()->getGlobalTime(), 0.0f) << "the guard has started";
  const int hintAfter = stepUntil([&] { return hint() != nullptr; }, 60);
  EXPECT_NEAR(hintAfter, 30, 1) << "half a second after the hit";

  ASSERT_GT(stepUntil([&] { return rewind() == nullptr; }, 200), 0) << "the double tap resumed";
  EXPECT_FALSE(player->dead);
  EXPECT_NEAR(playhead->getGlobalTime(), hitAt - 1.0f, 0.02f);
  EXPECT_FLOAT_EQ(guard->timeline()->time, 0.0f) << "not yet started at the player's target";
  EXPECT_EQ(hint(), nullptr);

  ASSERT_GT(stepUntil([&] { return level->finished; }, 500), 0) << "the retry wins";
  EXPECT_EQ(beam->hitCount, 1) << "the slowed beam missed";
  EXPECT_EQ(player->failureCount, 1);
  EXPECT_FLOAT_EQ(playhead->time, 1.0f);
}

struct EarlyResumeCase {
  const char* script;
  bool hintShows;
};

class ObstacleSampleEarlyResume : public ObstacleSampleLevel,
                                  public ::testing::WithParamInterface<EarlyResumeCase> {};

// The slider screen resumes instead of the hint. No hint may outlive the
// rewind it was made for: the run is left alone for longer than the hint
// would wait, so a late call on the gone rewind would show.
TEST_P(ObstacleSampleEarlyResume, NoHintOutlivesTheRewindThatTheSliderScreenResumed) {
  auto* screen = engine::instantiate(loadTemplate("UI/TimelineProgressSliderUI"))->getComponent<TimelineProgressSliderUI>();
  int resumes = 0;
  player->resumeListeners.add([&](PlayerCharacter*) { ++resumes; });
  play(GetParam().script);
  ASSERT_GT(stepUntil([&] { return rewind() != nullptr; }, 120), 0);
  screen->timelineProgressSlider = rewind();
  bool hintSeen = false;
  ASSERT_GT(stepUntil(
                [&] {
                  hintSeen = hintSeen || hint();
                  return rewind() == nullptr;
                },
                300),
            0);
  EXPECT_EQ(hintSeen, GetParam().hintShows);
  stepFrames(1);
  EXPECT_EQ(hint(), nullptr) << "removed with its rewind";
  stepSeconds(DoubleTapRightSide::kSelfTriggerSeconds + 1.0f);
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(player->dead);
  for (const engine::LogEntry& e : log.entries())
    EXPECT_TRUE(e.level == engine::LogLevel::Info || e.level == engine::LogLevel::Warning) << e.text;
}

INSTANTIATE_TEST_SUITE_P(SliderScreen, ObstacleSampleEarlyResume,
                         ::testing::Values(EarlyResumeCase{"ObstacleSampleEarlyResume.txt", false},
                                           EarlyResumeCase{"ObstacleSampleLateResume.txt", true}));

TEST_F(ObstacleSampleLevel, ASteadyFrameOfTheRunAtTheBeamAllocatesNothing) {
  auto* guard = level->object().getComponentInChildren<EnemyCharacter>();
  ASSERT_NE(guard, nullptr);
  play("ObstacleSampleRetry.txt");
  // From the guard's first frames on (its path is prepared on first use).
  ASSERT_GT(stepUntil([&] { return guard->timeline()->getGlobalTime() > 0.0f; }, 120), 0);
  stepFrames(2);
  engine::testing::AllocationCount allocations;
  stepFrames(8);
  EXPECT_EQ(allocations.count(), 0) << allocations.places();
  EXPECT_FALSE(player->dead) << "still short of the beam";
}

}  // namespace
}  // namespace vandoly
