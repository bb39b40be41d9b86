// The slider sample level from its content file, with the HUD up as the
// level loop opens it: the push's slider step point holds the run, binds the
// HUD's straight slider and completes once the finger has dragged it near
// its end. One test plays the level from an input script through the real
// input path (the event system drags the canvas slider, the level's touch
// source tells the point the finger is down); the others set the slider and
// the finger by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/posing/InputManager.h"
#include "game/timeline/SliderStepPoint.h"
#include "game/timeline/SliderStepTimelineUpdater.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/LinearSliderUI.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/AllocationCount.h"

namespace vandoly {
namespace {

// Window start S = 1.7 s, step time T = 2.9 s, sequence 3 s.
constexpr float kWindowStart = 1.7f;
constexpr float kStepTime = 2.9f;

// Each test calls loadLevel itself, since the slider switch and the point's flags have to be set
// before the level wakes. The HUD is made once and stays when a level is replaced.
class SliderSampleLevel : public testing::StickFigureScene {
 protected:
  SliderSampleLevel() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());  // the win stores the next level
    switches->sliders.setEnabled(true);
    makeObject("GameManager").addComponent<GameManager>();
    hud = engine::instantiate(loadTemplate("UI/GameplayUI"))->getComponent<BlendShapeGameplayUI>();
  }
  ~SliderSampleLevel() override { GameManager::Instance = nullptr; }

  // The flags are written to the template before it is copied, so the copy wakes with them already
  // set. They are put back to false and true afterwards, so that a later load that gets the same
  // template does not inherit this call's choice.
  void loadLevel(bool reversed = false, bool deactivateNearOne = true) {
    engine::SceneObject& content = loadTemplate("Levels/SliderSampleLevel");
    auto* original = content.getComponentInChildren<SliderStepPoint>(true);
    original->reversed = reversed;
    original->deactivateWhenProgressNearOne = deactivateNearOne;
    level = engine::instantiate(content)->getComponent<StepRunnerLevel>();
    original->reversed = false;
    original->deactivateWhenProgressNearOne = true;
    stepFrames(1);
    // Inactive children are skipped here, so `point` is null when the slider switch has left the
    // points inactive.
    point = level->object().getComponentInChildren<SliderStepPoint>();
    updater = dynamic_cast<SliderStepTimelineUpdater*>(level->player->updater.get());
    timeline = updater ? updater->timeline() : nullptr;
  }
  // Tests `done` before each frame, so a condition that already holds steps none. Reaching `limit`
  // is not reported; the caller has to check the outcome.
  void stepUntil(const std::function<bool()>& done, int limit = 1000) {
    for (int n = 0; n < limit && !done(); ++n) stepFrames(1);
  }
  void holdThePush() {
    stepUntil([&] { return point->isActive(); });
    ASSERT_TRUE(point->isActive());
  }
  // What the player's drag does to the bound slider.
  void slideTo(float value) { hud->linearSliderUi->slider->setValue(value); }
  float sliderValue() const { return hud->linearSliderUi->slider->value(); }
  float seconds() const { return timeline->getGlobalTime(); }

  testing::DormantSwitches switches;
  BlendShapeGameplayUI* hud = nullptr;
  StepRunnerLevel* level = nullptr;
  SliderStepPoint* point = nullptr;
  SliderStepTimelineUpdater* updater = nullptr;
  Timeline* timeline = nullptr;
};

TEST_F(SliderSampleLevel, AScriptedFingerDragsTheHudSliderToTheEndAndWinsTheLevel) {
  world.system<engine::EventSystem>();
  loadLevel();
  ASSERT_NE(point, nullptr);
  ASSERT_NE(updater, nullptr) << "the slider capability drives the player";
  EXPECT_FALSE(hud->linearSliderUi->object().activeSelf()) << "hidden until a slider point binds it";

  // The script plays from here, while the run is still on its way to the push, so its timing
  // depends on how long the level takes to get there.
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/SliderSample.txt"));
  holdThePush();
  EXPECT_TRUE(hud->linearSliderUi->object().activeSelf());
  EXPECT_EQ(hud->linearSliderUi->sliderStepPoint.get(), point);
  EXPECT_FALSE(point->sliderProgressTouched);

  stepUntil([&] { return !point->isActive(); }, 200);
  EXPECT_FALSE(point->isActive()) << "completed under the finger at the slider's end";
  EXPECT_GE(point->sliderProgress, SliderStepPoint::kNearOne);
  EXPECT_FALSE(hud->linearSliderUi->object().activeSelf());
  EXPECT_EQ(hud->linearSliderUi->sliderStepPoint.get(), nullptr);

  stepUntil([&] { return level->finished; }, 400);
  EXPECT_TRUE(level->finished);
  EXPECT_FLOAT_EQ(timeline->time, 1.0f);
}

TEST_F(SliderSampleLevel, UntouchedTheRunCreepsWhileTheSliderFollowsTheTime) {
  loadLevel();
  holdThePush();
  EXPECT_EQ(point->getTutorialHelperText(), "SLIDE TO MOVE");
  // The run is still slowing down in the first part of the window; only after that is the advance
  // per frame the constant kCreepStep.
  stepUntil([&] { return seconds() >= kWindowStart + SliderStepPoint::kSlowDownSeconds; });
  for (int frame = 0; frame < 10; ++frame) {
    const float before = seconds();
    stepFrames(1);
    EXPECT_NEAR(seconds() - before, SliderStepPoint::kCreepStep, 1e-5f);
    // The slider shows the share of the 1.2 s window that has passed: at 2.0 s it would stand at
    // 0.3 / 1.2 = 0.25.
    EXPECT_NEAR(sliderValue(), (seconds() - kWindowStart) / (kStepTime - kWindowStart), 1e-4f);
  }
  EXPECT_TRUE(point->isActive());
}

TEST_F(SliderSampleLevel, ThePlayersValueScrubsTheWindowAndCompletesOnlyUnderTheFinger) {
  struct Case {
    const char* name;
    bool reversed;
    bool deactivateNearOne;
    bool fingerDown;
    float value;
    float progress;
    bool completes;
  };
  for (const Case& c : {
           // This row and the next bracket the threshold: 0.85 completes and 0.8 does not, with
           // the finger down in both.
           Case{"finger down near the end", false, true, true, 0.85f, 0.85f, true},
           Case{"finger down short of it", false, true, true, 0.8f, 0.8f, false},
           Case{"finger lifted at the end", false, true, false, 1.0f, 1.0f, false},
           Case{"reversed", true, true, true, 0.1f, 0.9f, true},
           Case{"only a forced end", false, false, true, 1.0f, 1.0f, false},
       }) {
    SCOPED_TRACE(c.name);
    // From the second case on, the previous level is removed and a frame is stepped before the
    // next one loads, so two levels do not share the HUD's slider.
    if (level) engine::destroy(&level->object());
    stepFrames(1);
    loadLevel(c.reversed, c.deactivateNearOne);
    holdThePush();
    EXPECT_FLOAT_EQ(sliderValue(), c.reversed ? 1.0f : 0.0f) << "the slider starts at its start";
    // The finger state is set before the slider moves, so the next frame judges both together.
    level->inputManager->setTouchDown(c.fingerDown);
    slideTo(c.value);
    // Progress follows the slider inside the call, before any frame. Reversed, it is 1 minus the
    // value: 0.1 gives 0.9.
    EXPECT_NEAR(point->sliderProgress, c.progress, 1e-6f);
    stepFrames(1);
    // The playhead follows a frame later: progress 0.85 puts it at 1.7 + 1.2 * 0.85 = 2.72 s.
    EXPECT_NEAR(seconds(), kWindowStart + (kStepTime - kWindowStart) * c.progress, 1e-4f);
    EXPECT_EQ(point->isActive(), !c.completes);
  }
  // Relies on the last row, which leaves its point active at full progress because completing near
  // the end is turned off. Keep that row last.
  point->forceDeactivate();
  stepFrames(1);
  EXPECT_FALSE(point->isActive()) << "the continue button ends it";
}

TEST_F(SliderSampleLevel, TheHudSliderPassesOnOnlyThePlayersMovesWhileBound) {
  loadLevel();
  holdThePush();
  LinearSliderUI& ui = *hud->linearSliderUi;
  ui.setValue(0.5f, false);
  EXPECT_FALSE(point->sliderProgressTouched) << "the point's own write";
  EXPECT_TRUE(ui.allowNotifyingListeners) << "restored after the silent write";
  ui.setValue(0.6f, true);
  EXPECT_TRUE(point->sliderProgressTouched);
  EXPECT_FLOAT_EQ(point->sliderProgress, 0.6f);

  point->forceDeactivate();
  stepFrames(1);
  EXPECT_EQ(ui.sliderStepPoint.get(), nullptr);
  // Unbinding hid the slider. It is shown again so that the silence below comes from the missing
  // binding and not from an inactive object.
  ui.object().setActive(true);
  // Clears the 0.6 left from the bound phase, so that a value passed on by mistake would show.
  point->sliderProgress = 0.0f;
  slideTo(0.9f);
  EXPECT_FLOAT_EQ(point->sliderProgress, 0.0f) << "an unbound slider tells no one";
}

TEST_F(SliderSampleLevel, TheSliderSwitchDecidesWhetherTheSliderPointsLive) {
  // Has to happen before the load, as the points are already inactive after the level's first
  // frame.
  switches->sliders.setEnabled(false);
  loadLevel();
  auto* dormant = level->object().getComponentInChildren<SliderStepPoint>(true);
  ASSERT_NE(dormant, nullptr);
  EXPECT_FALSE(dormant->object().activeSelf());
  EXPECT_EQ(point, nullptr);
}

TEST_F(SliderSampleLevel, ASteadyFrameOfTheCreepingRunAllocatesNothing) {
  loadLevel();
  holdThePush();
  stepUntil([&] { return seconds() >= kWindowStart + SliderStepPoint::kSlowDownSeconds; });
  // A few frames of steady creep go by before counting starts, so that one-time allocations at the
  // change of pace are not counted.
  stepFrames(5);
  engine::testing::AllocationCount allocations;
  stepFrames(30);
  EXPECT_EQ(allocations.count(), 0) << allocations.places();
  // Shows that the counted frames all belonged to the held run and not to what follows the push.
  EXPECT_TRUE(point->isActive());
}

}  // namespace
}  // namespace vandoly
