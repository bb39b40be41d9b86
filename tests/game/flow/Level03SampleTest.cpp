// The sample cut-scene level, the third main level, played headless from
// input scripts through the whole game: a tap on its pose button wins it through the completion cut scene
// and the level-complete screen, a tap on its slip button loses it through
// FailLevel and the game-over screen. The screens' buttons are tapped by
// scripts too, through the event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/SceneQuery.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/services/AdsSimulator.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/BlendShapeCompleteUI.h"
#include "game/ui/BlendShapeGameOverUI.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/game/flow/AppRun.h"

namespace vandoly {
namespace {

using engine::AnalyticsEvent;
using engine::ProgressionStatus;

class Level03Sample : public ::testing::Test {
 protected:
  Level03Sample() { engine::Log::setConsoleOutput(false); }
  ~Level03Sample() override { engine::Log::setConsoleOutput(true); }

  void play(const std::string& script) {
    run.world.system<engine::InputSystem>().play(engine::InputScript::load("content/Input/" + script + ".txt"));
  }
  // Frames until `done`, at most `seconds` of game time; false when it never came.
  bool stepUntil(const std::function<bool()>& done, float seconds = 10.0f) {
    const float until = engine::Time::time() + seconds;
    while (!done()) {
      if (engine::Time::time() > until) return false;
      run.world.step();
    }
    return true;
  }
  void stepSeconds(float seconds) {
    stepUntil([] { return false; }, seconds);
  }
  int reported(ProgressionStatus status) const {
    const auto& events = run.analytics.events();
    return static_cast<int>(std::count(events.begin(), events.end(), AnalyticsEvent::progression(status, "3")));
  }
  template <typename Screen>
  Screen* screen() const {
    return dynamic_cast<Screen*>(manager.ui.get());
  }
  // The level's celebration spot holds a confetti effect.
  bool confettiShown() const {
    const engine::Transform* spot = level ? level->transform().find("Celebration") : nullptr;
    return spot && spot->childCount() > 0;
  }
  // A new instance of `name` is loaded and its transition has gone.
  bool levelLoaded(const std::string& name) const {
    return manager.level && manager.level.get() != level.get() && manager.level->object().name() == name &&
           !manager.isLevelChangeRunning() && !TransformUtils::findInScene<UITransition>(1);
  }

  engine::LogCapture log;
  engine::testing::ServiceTestFolder data;
  // The run starts at the third main level, as a player who got that far.
  bool levelThreeStored = [this] {
    engine::Preferences::open(data.path());
    engine::Preferences::setInt(GameManager::LEVEL_INDEX_KEY, 3);
    engine::Preferences::close();
    return true;
  }();
  testing::AppRun run{data.path(), "{}", 0.0f};
  GameManager& manager = run.untilStartScreen();
  engine::Ref<Level> level = manager.level;
};

TEST_F(Level03Sample, TheWinCelebratesThenOpensTheCompleteScreenOnceAndContinueGoesToLevelFour) {
  play("Level03Win");
  ASSERT_TRUE(stepUntil([&] { return confettiShown(); }));
  const float confettiAt = engine::Time::time();
  EXPECT_TRUE(level->finished);
  EXPECT_EQ(screen<BlendShapeCompleteUI>(), nullptr);  // the screen waits for the celebration
  EXPECT_EQ(reported(ProgressionStatus::Complete), 0);

  ASSERT_TRUE(stepUntil([&] { return screen<BlendShapeCompleteUI>() != nullptr; }));
  EXPECT_NEAR(engine::Time::time() - confettiAt, 1.5f, 1.5f / 60.0f);
  stepSeconds(2.5f);  // the gems are counted up; no second request comes
  EXPECT_EQ(engine::findObjectsOfType<BlendShapeCompleteUI>().size(), 1u);
  EXPECT_EQ(reported(ProgressionStatus::Complete), 1);
  EXPECT_EQ(reported(ProgressionStatus::Fail), 0);
  EXPECT_EQ(manager.numberOfLevelSuccessesInARow, 1);
  EXPECT_EQ(manager.levelIndex, 4);  // moved on by the screen as it opened
  EXPECT_EQ(CurrencyManager::Instance->count, 150);
  EXPECT_EQ(screen<BlendShapeCompleteUI>()->currencyCountText->text, "150");

  play("ResultScreenTap");  // Continue
  ASSERT_TRUE(stepUntil([&] { return levelLoaded("Level04(Clone)"); }));
  EXPECT_EQ(manager.levelIndex, 4);  // no second increment on the way
  EXPECT_FALSE(log.contains("already handled"));
}

TEST_F(Level03Sample, TheSlipReportsOnlyTheFailureAndRetryReloadsTheLevel) {
  play("Level03Slip");
  ASSERT_TRUE(stepUntil([&] { return screen<BlendShapeGameOverUI>() != nullptr; }));
  stepSeconds(2.0f);
  EXPECT_EQ(reported(ProgressionStatus::Fail), 1);
  EXPECT_EQ(reported(ProgressionStatus::Complete), 0);
  EXPECT_FALSE(confettiShown());
  EXPECT_EQ(manager.numberOfLevelSuccessesInARow, 0);
  EXPECT_EQ(CurrencyManager::Instance->count, 0);

  play("ResultScreenTap");  // Retry
  ASSERT_TRUE(stepUntil([&] { return levelLoaded("Level03(Clone)"); }));
  EXPECT_EQ(manager.levelIndex, 3);
}

TEST_F(Level03Sample, SkipOnTheGameOverScreenAdvancesOnlyWithAGrantedAdvertisement) {
  auto& ads = engine::AdsSimulator::of(run.world);
  stepUntil([] { return engine::Time::time() > QuorrelAdManager::kSetUpDelay + 0.5f; });  // the adapters are in
  const auto slipToGameOver = [&] {
    play("Level03Slip");
    EXPECT_TRUE(stepUntil([&] { return screen<BlendShapeGameOverUI>() != nullptr; }));
    stepSeconds(1.0f);
    return screen<BlendShapeGameOverUI>();
  };

  ads.scriptNextShow({.accept = false});  // no advertisement to show
  BlendShapeGameOverUI* over = slipToGameOver();
  ASSERT_NE(over, nullptr);
  const int buttonParts = over->skipButton->transform().childCount();
  play("GameOverSkipTap");
  stepSeconds(1.0f);
  EXPECT_EQ(screen<BlendShapeGameOverUI>(), over);
  EXPECT_GT(over->skipButton->transform().childCount(), buttonParts);  // the not-ready feedback
  EXPECT_FALSE(over->skipButton->interactable);
  EXPECT_FALSE(log.contains("Issuing Level Skipped"));

  play("ResultScreenTap");  // Retry, then the same fall on a fresh screen
  ASSERT_TRUE(stepUntil([&] { return levelLoaded("Level03(Clone)"); }));
  level = manager.level;
  ASSERT_TRUE(stepUntil([&] { return !ads.isAdOpen(); }));  // the retry may have offered an interstitial
  ads.scriptNextShow({.grantReward = true, .closeAfterSeconds = 1.0f});
  ASSERT_NE(slipToGameOver(), nullptr);
  play("GameOverSkipTap");
  ASSERT_TRUE(stepUntil([&] { return levelLoaded("Level04(Clone)"); }));
  EXPECT_EQ(manager.levelIndex, 4);
  EXPECT_EQ(log.count("Issuing Level Skipped"), 1);
  EXPECT_EQ(reported(ProgressionStatus::Complete), 0);
}

}  // namespace
}  // namespace vandoly
