// The sample step level from its content file: the sample sequence with one
// step point in the kick, played headless by the player's updater; its step
// events reach the analytics service through the game manager's sink. One
// test places the point's progress by hand, one plays the level from an
// input script through the level's touch source.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/AnalyticsRecorder.h"
#include "game/common/TransformUtils.h"
#include "game/flow/AnalyticsServiceHelper.h"
#include "game/posing/InputManager.h"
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

// What a swipe input would make of the point: once its inputs exist, the
// finger's upward travel over swipeLength pixels completes it.
class SwipeStepPoint : public testing::HeldStepPoint {
 public:
  float swipeLength = 300.0f;

  bool createSliders() override {
    if (!HeldStepPoint::createSliders()) return false;
    StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
    input_ = level ? level->inputManager.get() : nullptr;
    if (input_) input_->touchMovementListeners.add(this, &SwipeStepPoint::handleTouchMoved);
    return true;
  }
  void onDestroy() override {
    if (input_) input_->touchMovementListeners.remove(this, &SwipeStepPoint::handleTouchMoved);
  }
  void handleTouchMoved(engine::Vec2 delta) {
    progress = std::min(1.0f, progress + std::max(0.0f, delta.y) / swipeLength);
    completed = progress >= 1.0f;
  }

 private:
  engine::Ref<InputManager> input_;
};

const engine::TypeRegistration<SwipeStepPoint, testing::HeldStepPoint> swipeStepPointType(
    "SwipeStepPoint", [](auto& t) { t.field("swipeLength", &SwipeStepPoint::swipeLength); });

class SampleStepLevel : public testing::StickFigureScene {
 protected:
  SampleStepLevel() : switches(makeObject("Switches")), analytics(engine::AnalyticsRecorder::of(world)) {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());  // the win stores the next level
    switches->ik.setEnabled(true);
    auto& managerObject = makeObject("GameManager");
    managerObject.addComponent<AnalyticsServiceHelper>();
    manager = managerObject.addComponent<GameManager>();
    manager->levelIndex = 3;
    // The level uses this test's own step points, so it lives with the test
    // rather than in the game's content.
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "tests/game/timeline/content");
    engine::SceneObject& sample = loadTemplate("Levels/StepSampleLevel");
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
    level = engine::instantiate(sample)->getComponent<StepRunnerLevel>();
    stepFrames(1);
    point = level->object().getComponentInChildren<testing::HeldStepPoint>();
    timeline = level->player->updater->timeline();
  }
  ~SampleStepLevel() override { GameManager::Instance = nullptr; }

  std::vector<std::string> stepReports() const {
    std::vector<std::string> found;
    for (const AnalyticsEvent& e : analytics.events())
      if (e.kind == engine::AnalyticsEventKind::Design && e.text.find(":Step") != std::string::npos)
        found.push_back(e.text);
    return found;
  }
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
  level->player->updater->autoplay = true;  // no finger here: the run plays by itself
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

TEST_F(SampleStepLevel, AScriptedFingerRunsTheLevelThroughTheKickToItsWin) {
  ASSERT_NE(point, nullptr);
  Timeline* playhead = timeline;
  stepFrames(30);
  EXPECT_FLOAT_EQ(playhead->time, 0.0f) << "the run waits for the finger";

  world.system<engine::InputSystem>().play(
      engine::InputScript::load(VANDOLY_SOURCE_DIR "/tests/game/timeline/content/Input/StepSample.txt"));
  stepFrames(2);
  EXPECT_TRUE(level->player->updater->autoplay);
  EXPECT_GT(playhead->time, 0.0f);
  stepUntil([&] { return point->slidersCreated; }, 320);
  ASSERT_TRUE(point->slidersCreated) << "the kick's input is up before the swipe";
  EXPECT_FALSE(point->completed);

  stepUntil([&] { return level->finished; }, 400);
  EXPECT_TRUE(point->completed);
  EXPECT_FLOAT_EQ(playhead->time, 1.0f);
  EXPECT_TRUE(level->finished);
  EXPECT_EQ(stepReports(), (std::vector<std::string>{"Level3:Step1:Start", "Level3:Step1:Complete"}));
}

}  // namespace
}  // namespace vandoly
