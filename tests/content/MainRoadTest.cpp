// The main road of the sample content as `make run` plays it, in process:
// the shipped script's finger wins level 1 by posing both hands at its IK
// step, the level-complete screen awards the gems and goes on, and on level 2
// the beam hits the player, who falls; the timeline rewinds and the retry
// waits for the finger again when the run's frames are over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/AnalyticsRecorder.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"
#include "game/timeline/TimelineProgressSlider.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/game/flow/AppRun.h"

namespace vandoly {
namespace {

using engine::AnalyticsEvent;
using engine::ProgressionStatus;

constexpr int kRunFrames = 1260;  // the frame bound of `make run`

// What happened on level 2, frame by frame.
struct LevelTwoWatch {
  int hits = 0;
  float timeAtHit = 0.0f;         // the player's global seconds in the frame before the hit
  float earliestAfterHit = 0.0f;  // the lowest the rewind took it to
  float last = 0.0f;
  bool rewound = false;        // a rewind slider held the timeline

  void observe(const StepRunnerLevel& level) {
    PlayerCharacter* player = level.player.get();
    if (!player || !player->updater) return;
    const float seconds = player->updater->timeline()->getGlobalTime();
    if (player->failureCount > hits) {
      hits = player->failureCount;
      timeAtHit = earliestAfterHit = last;
    }
    if (hits > 0 && seconds < earliestAfterHit) earliestAfterHit = seconds;
    last = seconds;
    if (level.object().getComponentInChildren<TimelineProgressSlider>()) rewound = true;
  }
};

TEST(MainRoadRun, TheScriptedFingerWinsLevelOneAndLosesLevelTwoToTheBeamThenRetries) {
  engine::Log::setConsoleOutput(false);
  engine::testing::ServiceTestFolder data;
  testing::AppRun run(data.path(), "{}", 0.0f);
  run.world.system<engine::InputSystem>().play(engine::InputScript::load("content/Input/MainRoad.txt"));

  LevelTwoWatch levelTwo;
  for (int frame = 0; frame < kRunFrames; ++frame) {
    run.world.step();
    const GameManager* manager = GameManager::Instance.get();
    auto* level = manager ? dynamic_cast<StepRunnerLevel*>(manager->level.get()) : nullptr;
    if (level && manager->levelIndex == 2) levelTwo.observe(*level);
  }
  engine::Log::setConsoleOutput(true);

  std::vector<AnalyticsEvent> flow;
  for (const AnalyticsEvent& e : run.analytics.events())
    if (e.kind == engine::AnalyticsEventKind::Progression || e.kind == engine::AnalyticsEventKind::Design)
      flow.push_back(e);
  EXPECT_EQ(flow, (std::vector<AnalyticsEvent>{
                      AnalyticsEvent::progression(ProgressionStatus::Start, "1"),
                      AnalyticsEvent::design("Level1:Step1:Start"),
                      AnalyticsEvent::design("Level1:Step1:Complete"),
                      AnalyticsEvent::progression(ProgressionStatus::Complete, "1"),
                      AnalyticsEvent::progression(ProgressionStatus::Start, "2"),
                  }));

  GameManager& manager = *GameManager::Instance;
  EXPECT_EQ(manager.levelIndex, 2);
  EXPECT_EQ(CurrencyManager::Instance->count, 150) << "the level-complete screen's award";
  auto* level = dynamic_cast<StepRunnerLevel*>(manager.level.get());
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->object().name(), "Level02(Clone)");

  EXPECT_EQ(levelTwo.hits, 1) << "one hit of the beam, no second one while the finger is up";
  EXPECT_GT(levelTwo.timeAtHit, 0.5f);
  EXPECT_TRUE(levelTwo.rewound);
  EXPECT_LT(levelTwo.earliestAfterHit, levelTwo.timeAtHit) << "the rewind ran the timeline back";
  EXPECT_FALSE(level->player->dead) << "the retry is on";
  EXPECT_EQ(level->object().getComponentInChildren<TimelineProgressSlider>(), nullptr);
  EXPECT_FALSE(level->finished);
}

}  // namespace
}  // namespace vandoly
