// The sample special level, the fifth main level, played headless from input
// scripts through the whole game. A locked level's intro offers claim or no
// thanks; a tap on claim with a granted advertisement turns claim into play,
// and the claim is stored at once, so a second run on the same data folder
// offers play straight away, and the win goes on in the main sequence.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/services/AdsSimulator.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/economy/SpecialLevel.h"
#include "game/economy/VIPLevelPackManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/BlendShapeCompleteUI.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/game/flow/AppRun.h"

namespace vandoly {
namespace {

constexpr const char* kClaimedKey = "SepcialAdLevelPlayedVipLevel05";

class SpecialLevelSample : public ::testing::Test {
 protected:
  SpecialLevelSample() {
    engine::Log::setConsoleOutput(false);
    // A player who reached the fifth level, in the variant where special
    // levels are claimed by an advertisement.
    engine::Preferences::open(data.path());
    engine::Preferences::setInt(GameManager::LEVEL_INDEX_KEY, 5);
    engine::Preferences::setInt("abVipForRv", 1);
    engine::Preferences::close();
  }
  ~SpecialLevelSample() override { engine::Log::setConsoleOutput(true); }

  GameManager& startRun() {
    run.reset();
    run.emplace(data.path(), "{}", 0.0f);
    return run->untilStartScreen();
  }
  void play(const std::string& script) {
    run->world.system<engine::InputSystem>().play(engine::InputScript::load("content/Input/" + script + ".txt"));
  }
  bool stepUntil(const std::function<bool()>& done, float seconds = 10.0f) {
    const float until = engine::Time::time() + seconds;
    while (!done()) {
      if (engine::Time::time() > until) return false;
      run->world.step();
    }
    return true;
  }
  static SpecialLevel* special() {
    GameManager* game = GameManager::Instance.get();
    return game && game->level ? game->level->object().getComponent<SpecialLevel>() : nullptr;
  }
  static SpecialLevelIntroUI* intro() {
    SpecialLevel* level = special();
    return level ? level->ui.get() : nullptr;
  }
  static bool shown(const engine::Ref<engine::Button>& button) { return button && button->object().activeSelf(); }

  engine::LogCapture log;
  engine::testing::ServiceTestFolder data;
  std::optional<testing::AppRun> run;
};

TEST_F(SpecialLevelSample, AGrantedClaimIsKeptSoTheNextRunOffersPlayAndItsWinGoesOn) {
  GameManager& first = startRun();
  ASSERT_NE(special(), nullptr);
  EXPECT_EQ(first.level->object().name(), "Level05(Clone)");
  auto& ads = engine::AdsSimulator::of(run->world);
  ASSERT_TRUE(stepUntil([] { return engine::Time::time() > QuorrelAdManager::kSetUpDelay + 0.5f; }));
  SpecialLevelIntroUI* locked = intro();
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(shown(locked->claimButton));
  EXPECT_TRUE(shown(locked->noThanksButton));
  EXPECT_FALSE(shown(locked->playButton));
  EXPECT_EQ(locked->title->text, "VIP LEVEL");
  EXPECT_FALSE(special()->playSceneObject->activeSelf());
  EXPECT_TRUE(VIPLevelPackManager::Instance->allowShowingInStore);  // the intro lets the VIP pack into the store

  ads.scriptNextShow({.grantReward = true, .closeAfterSeconds = 1.0f});
  play("SpecialLevelClaim");
  ASSERT_TRUE(stepUntil([&] { return shown(locked->playButton); }));
  ASSERT_FALSE(ads.shows().empty());
  EXPECT_EQ(ads.shows().back().placement, "VIP_Level_RV");
  EXPECT_FALSE(shown(locked->claimButton));
  EXPECT_FALSE(shown(locked->noThanksButton));
  EXPECT_FALSE(special()->playSceneObject->activeSelf());  // the player has still to press play
  EXPECT_EQ(engine::Preferences::getInt(kClaimedKey, 0), 1);

  // The run stops here; the next one starts from what was stored.
  GameManager& second = startRun();
  ASSERT_NE(special(), nullptr);
  ASSERT_TRUE(stepUntil([] { return intro() != nullptr; }));
  SpecialLevelIntroUI* unlocked = intro();
  EXPECT_TRUE(shown(unlocked->playButton));
  EXPECT_FALSE(shown(unlocked->claimButton));
  EXPECT_FALSE(shown(unlocked->noThanksButton));
  const size_t advertsBefore = engine::AdsSimulator::of(run->world).shows().size();

  play("SpecialLevelPlay");
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<BlendShapeCompleteUI*>(second.ui.get()) != nullptr; }));
  EXPECT_EQ(engine::AdsSimulator::of(run->world).shows().size(), advertsBefore);
  EXPECT_EQ(intro(), nullptr);
  stepUntil([] { return false; }, 2.5f);  // the screen counts its gems up
  play("ResultScreenTap");                // Continue: the list has looped, so its first two levels are passed over
  ASSERT_TRUE(stepUntil([&] {
    return second.level && second.level->object().name() == "Level03(Clone)" && !second.isLevelChangeRunning();
  }));
  EXPECT_EQ(second.levelIndex, 8);
}

}  // namespace
}  // namespace vandoly
