// The sample content's level 4, whose content registers the no-touch level
// trigger, and the offline notice, played headless through the whole game
// from input scripts: the app paused for 20 s shows an interstitial as it
// comes back, for 10 s none; with the strict wifi settings the notice holds
// the level's touches while the connection is down and closes within 0.5 s
// of its return.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/services/AdsSimulator.h"
#include "engine/services/Application.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/WallClock.h"
#include "game/economy/InternetRequiredUI.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/economy/TriggerAdOnNoTouch.h"
#include "game/flow/GameManager.h"
#include "game/posing/InputManager.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/game/flow/AppRun.h"

namespace vandoly {
namespace {

using engine::Preferences;
using engine::WallClock;

// A run from the loader on stored progress and settings, with the wall clock
// moving with the frames as in the app.
class NoTouchAndOfflineSample : public ::testing::Test {
 protected:
  NoTouchAndOfflineSample() {
    engine::Log::setConsoleOutput(false);
    engine::Application::reset();
    WallClock::fix(engine::DateTime{2026, 3, 1, 23, 59, 30});
    // No first-interstitial grace: the level's registration needs a game that
    // has not just started.
    QuorrelAdManager::defaultABcooldown = 0;
  }
  ~NoTouchAndOfflineSample() override {
    QuorrelAdManager::defaultABcooldown = 20;
    InternetRequiredUI::isInternetRequiredUiDisplayed = false;
    engine::Application::reset();
    WallClock::useSystem();
    engine::Log::setConsoleOutput(true);
  }

  void store(int levelIndex, bool strictWifi) {
    Preferences::open(data.path());
    Preferences::setInt(GameManager::LEVEL_INDEX_KEY, levelIndex);
    Preferences::setFloat("abAdDelayWhenNoTouch", 15.0f);
    Preferences::setInt("abAdDelayWhenNoTouchTrigger", 1);
    Preferences::setInt("abStrictNoWifi", strictWifi ? 1 : 0);
    Preferences::setInt("abWifiRequiredConfigKey", strictWifi ? 1 : 0);
    Preferences::close();
  }
  GameManager& start(int levelIndex, bool strictWifi) {
    store(levelIndex, strictWifi);
    run.emplace(data.path(), "{}", 0.0f);
    run->world.addHook(engine::FramePhase::Input,
                       [this] { WallClock::advance(run->world.clock().unscaledDeltaTime); });
    return run->untilStartScreen();
  }
  void play(const std::string& script) {
    run->world.system<engine::InputSystem>().play(engine::InputScript::load("content/Input/" + script + ".txt"));
  }
  bool stepUntil(const std::function<bool()>& done, float seconds) {
    const double until = run->world.clock().realTime + seconds;
    while (!done()) {
      if (run->world.clock().realTime > until) return false;
      run->world.step();
    }
    return true;
  }
  void stepSeconds(float seconds) {
    stepUntil([] { return false; }, seconds);
  }
  size_t interstitials() { return engine::AdsSimulator::of(run->world).shows().size(); }

  // Level 4 is played with `script`: a tap, a pause and the resume. Whether
  // an interstitial showed as the app came back.
  bool interstitialAfterPause(const std::string& script) {
    GameManager& manager = start(4, false);
    EXPECT_EQ(manager.levelIndex, 4);
    stepSeconds(0.1f);
    TriggerAdOnNoTouch* trigger = manager.level->getComponent<TriggerAdOnNoTouch>();
    if (!trigger) {
      ADD_FAILURE() << "level 4 registers the trigger";
      return false;
    }
    play(script);
    stepSeconds(1.1f);
    EXPECT_TRUE(trigger->touched);
    EXPECT_GT(trigger->pauseEpochSeconds, 0);
    const size_t before = interstitials();
    EXPECT_TRUE(stepUntil([] { return !engine::Application::isPaused(); }, 25.0f));
    stepSeconds(0.1f);
    const bool shown = interstitials() > before;
    EXPECT_EQ(trigger->adShown, shown);
    return shown;
  }

  engine::LogCapture log;
  engine::testing::ServiceTestFolder data;
  std::optional<testing::AppRun> run;
};

TEST_F(NoTouchAndOfflineSample, OnLevelFourAPauseOfTwentySecondsShowsAnInterstitialOnResume) {
  EXPECT_TRUE(interstitialAfterPause("Level04PauseTwenty"));
}

TEST_F(NoTouchAndOfflineSample, OnLevelFourAPauseOfTenSecondsShowsNone) {
  EXPECT_FALSE(interstitialAfterPause("Level04PauseTen"));
}

TEST_F(NoTouchAndOfflineSample, TheOfflineNoticeHoldsTouchesAndClosesWithinHalfASecondOfTheConnection) {
  GameManager& manager = start(5, true);
  // The touch source a posing level carries.
  InputManager* touches = manager.level->object().addComponent<InputManager>();
  play("OfflineNotice");
  ASSERT_TRUE(stepUntil([] { return InternetRequiredUI::isInternetRequiredUiDisplayed; }, 40.0f));
  EXPECT_TRUE(log.contains("Error. Instantiate(internetRequiredUI)"));
  const float touchedBefore = touches->touchToggledTimestamp;
  play("OfflineTapThenOnline");
  ASSERT_TRUE(stepUntil([] { return engine::Application::internetReachability() !=
                                    engine::NetworkReachability::NotReachable; },
                        2.0f));
  EXPECT_EQ(touches->touchToggledTimestamp, touchedBefore) << "the finger was ignored";
  const float back = engine::Time::time();
  ASSERT_TRUE(stepUntil([] { return !InternetRequiredUI::isInternetRequiredUiDisplayed; }, 2.0f));
  EXPECT_LE(engine::Time::time() - back, InternetRequiredUI::kCheckPeriod + 1.0f / 60.0f);
  stepSeconds(1.5f);
  EXPECT_GT(touches->touchToggledTimestamp, touchedBefore) << "the next finger counts";
}

}  // namespace
}  // namespace vandoly
