// When interstitials may show: the first delay, the level gate, the cooldown
// lock after each one, mock mode and the wifi monitor.
#include <gtest/gtest.h>

#include "engine/core/SceneQuery.h"
#include "engine/ui/Text.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "game/economy/AdLock.h"
#include "game/economy/TouchTimestampMonitor.h"
#include "game/flow/Level.h"
#include "tests/game/economy/AdsFixture.h"

namespace vandoly::testing {
namespace {

using engine::Application;
using engine::NetworkReachability;

class InterstitialAdTest : public AdsTest {
 protected:
  // Expects an advertisement to be open. The two frames let the close reach the wrapper before a
  // test looks at its locks.
  void closeInterstitial() {
    service.closeOpenAd();
    stepFrames(2);
  }
};

TEST_F(InterstitialAdTest, TheFirstDelayAndTheLevelGateRefuseWithTheirLine) {
  makeWrapper([](QuorrelAdManager& w) { w.ABlevel = 4; });
  setUpAdapters();
  manager->levelIndex = 4;
  // Set by hand to show that a refused request clears it, so the next level change does not ask
  // again.
  wrapper->requireAdWhenNavigatingToNextLevel = true;
  EXPECT_FALSE(wrapper->showInterstitialAd(false)) << "6 s of the 20 s first delay have passed";
  EXPECT_FALSE(wrapper->requireAdWhenNavigatingToNextLevel);
  EXPECT_TRUE(log.contains("Avoiding showing an ad because the game has just started"));

  // Now about 20.05 s after the start, just past the first delay, so the level gate is what
  // refuses the next request. Level 3 is below the gate of 4, and level 4 itself passes.
  stepSeconds(14.0f);
  manager->levelIndex = 3;
  EXPECT_FALSE(wrapper->showInterstitialAd(false)) << "below the level gate";
  manager->levelIndex = 4;
  EXPECT_TRUE(wrapper->showInterstitialAd(false));
  // One entry after three requests: the two refused ones never reached the service.
  ASSERT_EQ(service.shows().size(), 1u);
  EXPECT_EQ(service.shows()[0].placement, "End_Level_Winnings");
}

TEST_F(InterstitialAdTest, AForcedCooldownMovesTheFirstDelay) {
  makeWrapper();
  wrapper->forceInterstitialAdCooldown(25);
  setUpAdapters();
  // Lands just after 24 s, because the set-up wait already took a little more than kSetUpDelay.
  // The default delay of 20 s would be over by now; the forced 25 s ends during the next step.
  stepSeconds(24.0f - QuorrelAdManager::kSetUpDelay);
  EXPECT_TRUE(wrapper->isGameJustStarted());
  stepSeconds(1.1f);
  EXPECT_FALSE(wrapper->isGameJustStarted());
  // The forced value also replaces the pause between later interstitials, not just the first
  // delay.
  EXPECT_EQ(wrapper->interstitialAd->delayBetweenAds, 25.0f);
}

TEST_F(InterstitialAdTest, EachInterstitialLocksTheNextForTheCooldown) {
  makeWrapper();
  setUpAdapters();
  stepSeconds(15.0f);
  ASSERT_TRUE(wrapper->showInterstitialAd(false));
  EXPECT_NEAR(wrapper->lastAdTimestamp, engine::Time::time(), 1e-4f);
  closeInterstitial();
  EXPECT_TRUE(wrapper->isLocked());
  // Interstitials and rewarded advertisements have separate locks, and an interstitial sets only
  // its own.
  EXPECT_FALSE(wrapper->isLockedByRv());
  EXPECT_FALSE(wrapper->showInterstitialAd(false)) << "within the 20 s cooldown";
  EXPECT_TRUE(wrapper->showInterstitialAd(true)) << "a request that ignores the lock";
  closeInterstitial();

  // Measured from the close of the second interstitial, which went out despite the lock; 20.5 s is
  // just beyond the 20 s cooldown.
  stepSeconds(20.5f);
  EXPECT_TRUE(log.contains("InterstitialAd -> Ad lock expired"));
  EXPECT_FALSE(wrapper->isLocked());
  EXPECT_TRUE(wrapper->showInterstitialAd(false));
  // The first, the one that ignored the lock and the one after it expired; the refused request
  // leaves no entry.
  EXPECT_EQ(service.shows().size(), 3u);
}

TEST_F(InterstitialAdTest, InMockModeALockedInterstitialAnswersFalseAndStampsNothing) {
  makeWrapper([](QuorrelAdManager& w) { w.uiMockAdTemplate = sampleTemplate<MockAdUI>("Ads/MockAdUI"); });
  flags->useMockAds = true;
  setUpAdapters();
  stepSeconds(15.0f);
  ASSERT_TRUE(wrapper->showInterstitialAd(false));
  EXPECT_TRUE(log.contains("Showing mock ad Interstitial Ad"));
  // Kept to compare after the refusal: three seconds pass in between, so a new stamp would differ
  // visibly.
  const float stamped = wrapper->lastAdTimestamp;
  EXPECT_TRUE(wrapper->isLocked()) << "the mock screen locks interstitials";

  stepSeconds(3.0f);
  EXPECT_FALSE(wrapper->showInterstitialAd(false));
  EXPECT_TRUE(log.contains("Preventing mock ad from showing"));
  EXPECT_EQ(wrapper->lastAdTimestamp, stamped);
  EXPECT_TRUE(service.shows().empty()) << "mock mode never asks the service";
}

TEST_F(InterstitialAdTest, MockRewardedAdvertisementsGrantAfterTwoSecondsAndCountThemselves) {
  makeWrapper([](QuorrelAdManager& w) { w.uiMockAdTemplate = sampleTemplate<MockAdUI>("Ads/MockAdUI"); });
  flags->useMockAds = true;

  std::vector<std::string> titles;
  // The title number comes from a static counter that the fixture resets to 0, so the titles do
  // not depend on which tests ran before.
  for (int i = 0; i < 2; ++i) {
    wrapper->showRewardAd(QuorrelAdManager::RewardAdPlacement::Story, granted(), closed(), nullptr);
    stepFrames(2);
    titles.push_back(engine::findObjectOfType<MockAdUI>()->text->text);
    // Still short of the two seconds, so round 0 has no reward yet and round 1 has only that of
    // round 0. The next 0.6 s pass the mark.
    stepSeconds(1.5f);
    EXPECT_EQ(calls.size(), static_cast<size_t>(i));
    stepSeconds(0.6f);
    // Without this wait the old screen could still exist in the next round, and the search by type
    // might return it instead of the new one.
    stepSeconds(0.5f);  // the screen's fade-out
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Reward Ad 0", "Reward Ad 1"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"granted", "granted"})) << "the closed listener is not called in mock mode";
  EXPECT_EQ(engine::findObjectOfType<MockAdUI>(), nullptr);
}

TEST_F(InterstitialAdTest, ThePlayerClosesAMockAdvertisementEarlyAndTheRewardStillComes) {
  makeWrapper([](QuorrelAdManager& w) { w.uiMockAdTemplate = sampleTemplate<MockAdUI>("Ads/MockAdUI"); });
  flags->useMockAds = true;
  wrapper->showRewardAd(QuorrelAdManager::RewardAdPlacement::CatPack, granted(), closed(), nullptr);
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/MockAdClose.txt"));
  stepSeconds(1.5f);
  EXPECT_EQ(engine::findObjectOfType<MockAdUI>(), nullptr) << "closed by its button";
  EXPECT_EQ(log.count("Adding Ad lock for delay: 20"), 2) << "one lock as it opened, one as it closed";
  EXPECT_TRUE(calls.empty());
  // About 2.1 s after the request. The reward follows its own timer, so closing the screen early
  // neither cancels it nor brings it forward.
  stepSeconds(0.6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"granted"}));
}

TEST_F(InterstitialAdTest, TwoOfflineChecksInARowOpenTheInternetNoticeFromLevelFive) {
  struct Case {
    int levelIndex;
    float ABlevel;
    int offlineChecks;
    bool opened;
  };
  // Two conditions apply to the level: it must be at least 5, and it must be above the gate. With
  // gate 5, level 5 is refused and level 6 passes, unlike interstitials, which are allowed on the
  // gate's own level.
  const Case cases[] = {{5, 0, 1, false}, {5, 0, 2, true}, {4, 0, 2, false}, {5, 5, 2, false}, {6, 5, 2, true}};
  makeWrapper();
  setUpAdapters();
  flags->wifiRequired = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.levelIndex << ", gate " << c.ABlevel << ", "
                                      << c.offlineChecks << " offline checks");
    // A check that finds a connection breaks the row of offline ones; otherwise checks from the
    // previous case would count towards this one.
    Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    stepSeconds(QuorrelAdManager::kWifiCheckPeriod);
    // Cleared after the online check, so the counts below belong to this case alone.
    log.clear();
    manager->levelIndex = c.levelIndex;
    wrapper->ABlevel = c.ABlevel;
    Application::setInternetReachability(NetworkReachability::NotReachable);
    stepSeconds(QuorrelAdManager::kWifiCheckPeriod * static_cast<float>(c.offlineChecks));
    EXPECT_EQ(log.count("Error. Check internet connection!"), c.offlineChecks);
    EXPECT_EQ(log.contains("Error. Instantiate(internetRequiredUI)"), c.opened);
  }
}

TEST_F(InterstitialAdTest, WithoutATouchForTheDelayAnInterstitialShowsOnlyWellAfterTheLastOne) {
  flags->adDelayWhenNoTouch = 15.0f;
  manager->level = makeObject("Level01").addComponent<Level>();
  makeWrapper();
  setUpAdapters();
  stepSeconds(30.0f);  // no touch since the monitor began, 24 s ago
  // Pretends that the last advertisement was shown the given number of seconds ago, waits for one
  // check and tells whether a new one came. A negative number stands for none so far, stored as
  // timestamp 0. The count is taken at the start of each call, so shows between calls do not
  // matter.
  const auto shownAfter = [this](float lastAdSecondsAgo) {
    const size_t before = service.shows().size();
    wrapper->lastAdTimestamp = lastAdSecondsAgo < 0 ? 0.0f : engine::Time::time() - lastAdSecondsAgo;
    stepSeconds(QuorrelAdManager::kNoTouchCheckPeriod + 0.05f);
    if (service.isAdOpen()) service.closeOpenAd();
    stepFrames(2);
    return service.shows().size() > before;
  };
  EXPECT_FALSE(shownAfter(-1.0f)) << "never before a first advertisement";
  EXPECT_FALSE(shownAfter(10.0f));
  EXPECT_TRUE(shownAfter(20.0f));
  EXPECT_TRUE(log.contains("Showing ad due to no touch for at least 15"));

  // Longer than the 20 s lock, so the refusal below is due to the touch and not to the previous
  // interstitial.
  stepSeconds(25.0f);  // past the interstitial's lock
  engine::InputSystem& input = world.system<engine::InputSystem>();
  // A frame is stepped after the press and another after the release, so the monitor gets to see
  // the touch before the wait begins.
  input.touchDown(0, {540.0f, 960.0f});
  stepFrames(1);
  input.touchUp(0);
  stepFrames(1);
  EXPECT_FALSE(shownAfter(20.0f)) << "the player touched the screen just now";

  // A second start of the routine has to reuse the touch monitor already on the wrapper's object
  // rather than add another.
  wrapper->startRoutine(wrapper->monitorNoTouchInterstitials(15.0f));
  EXPECT_EQ(wrapper->object().getComponents<TouchTimestampMonitor>().size(), 1u) << "one monitor only";
}

}  // namespace
}  // namespace vandoly::testing
