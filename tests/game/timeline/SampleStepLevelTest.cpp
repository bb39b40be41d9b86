// The sample step level from its content file: the sample sequence with one
// step point in the kick, played headless by the player's updater; its step
// events reach the analytics service through the game manager's sink.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/AnalyticsRecorder.h"
#include "game/flow/AnalyticsServiceHelper.h"
#include "game/timeline/StepSequence.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

using engine::AnalyticsEvent;

// The sample's point: what the player's input would make of it, set by the test.
const engine::TypeRegistration<testing::HeldStepPoint, DraggableStepPoint> heldStepPointType(
    "HeldStepPoint", [](auto& t) {
      t.field("progress", &testing::HeldStepPoint::progress).field("completed", &testing::HeldStepPoint::completed);
    });

class SampleStepLevel : public testing::StickFigureScene {
 protected:
  SampleStepLevel() : switches(makeObject("Switches")), analytics(engine::AnalyticsRecorder::of(world)) {
    switches->ik.setEnabled(true);
    auto& managerObject = makeObject("GameManager");
    managerObject.addComponent<AnalyticsServiceHelper>();
    manager = managerObject.addComponent<GameManager>();
    manager->levelIndex = 3;
    level = engine::instantiate(loadTemplate("Levels/StepSampleLevel"))->getComponent<StepRunnerLevel>();
    stepFrames(1);
    point = level->object().getComponentInChildren<testing::HeldStepPoint>();
    timeline = level->player->updater->timeline();
  }
  ~SampleStepLevel() override { GameManager::Instance = nullptr; }

  bool reported(const std::string& event) const {
    for (const AnalyticsEvent& e : analytics.events())
      if (e == AnalyticsEvent::design(event)) return true;
    return false;
  }
  void stepUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int n = 0; n < limit && !done(); ++n) stepFrames(1);
  }

  testing::DormantSwitches switches;
  engine::AnalyticsRecorder& analytics;
  GameManager* manager = nullptr;
  StepRunnerLevel* level = nullptr;
  testing::HeldStepPoint* point = nullptr;
  Timeline* timeline = nullptr;
};

TEST_F(SampleStepLevel, TheKickHoldsThePlayerUntilCompletedAndReportsItsStep) {
  ASSERT_NE(point, nullptr);
  EXPECT_FLOAT_EQ(level->player->updater->sequenceDuration(), 5.0f);
  point->leadUpScale = 100.0f;  // a short crawl into the kick
  stepUntil([&] { return point->isActive(); });
  ASSERT_TRUE(point->isActive());
  EXPECT_LT(timeline->getGlobalTime(), 4.2f);
  EXPECT_TRUE(reported("Level3:Step1:Start"));

  stepUntil([&] { return point->slidersCreated; });
  EXPECT_NEAR(timeline->getGlobalTime(), 4.2f, 1e-4f);  // the kick's sliding start
  point->progress = 0.5f;
  stepFrames(1);
  EXPECT_NEAR(timeline->getGlobalTime(), 4.45f, 1e-4f);
  EXPECT_FALSE(reported("Level3:Step1:Complete"));

  point->progress = 1.0f;
  point->completed = true;
  stepFrames(1);
  EXPECT_TRUE(reported("Level3:Step1:Complete"));
  stepUntil([&] { return timeline->time >= 1.0f; });
  EXPECT_FLOAT_EQ(timeline->time, 1.0f);
  EXPECT_EQ(point->index, 1);
}

}  // namespace
}  // namespace vandoly
