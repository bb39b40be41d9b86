// Rewarded requests scripted through the advertisement service.
#include <gtest/gtest.h>

#include "engine/core/SceneQuery.h"
#include "game/economy/AdLock.h"
#include "game/economy/AdNotReadyFeedback.h"
#include "game/economy/TimeScaleRescueCanvas.h"
#include "tests/game/economy/AdsFixture.h"

namespace vandoly::testing {
namespace {

using engine::AdsSimulator;
using engine::Time;
using Placement = QuorrelAdManager::RewardAdPlacement;
using Calls = std::vector<std::string>;

// Sends rewarded requests through the wrapper to a simulated service whose script decides whether
// a show is accepted, whether it grants and when it closes. The granted and closed listeners
// append their names to calls, so one list shows both how often and in what order they ran. An
// accepted advertisement stops game time and holds back both listeners until it closes, while a
// refused one ends at once with feedback under the button. Real seconds are stepped, because game
// time stands still in between.
class RewardedAdTest : public AdsTest {
 protected:
  RewardedAdTest() {
    makeWrapper([this](QuorrelAdManager& w) {
      w.timeScaleRescueCanvasTemplate = sampleTemplate<TimeScaleRescueCanvas>("Ads/TimeScaleRescueCanvas");
      w.adNotReadyFeedback = sampleTemplate<AdNotReadyFeedback>("Ads/AdNotReadyFeedback");
    });
    // Without this step a request ends at once and never reaches the service, as the last test
    // shows.
    setUpAdapters();
    button = &makeObject("GemButton").transform();
  }

  void request(Placement placement = Placement::GemStory) {
    wrapper->showRewardAd(placement, granted(), closed(), button);
  }
  // The feedback is made as a child of the button, which has no other children, so a child count
  // is enough.
  bool feedbackShown() const { return button->childCount() > 0; }

  engine::Transform* button = nullptr;
};

struct Flow {
  const char* name;
  AdsSimulator::Script script;
  float realSecondsAfter;  // stepped after the request
  Calls expected;
  bool rescued;
};

TEST_F(RewardedAdTest, ListenersRunOnceInTheirOrderForEachWayAnAdvertisementEnds) {
  // The grant reaches its listener only with the close, so an advertisement that never closes
  // yields no calls. Closing after 30 seconds without a grant still gives the reward, while
  // closing after 2 does not; only that rescue writes the log line.
  const Flow flows[] = {
      {"refused", {.accept = false}, 1.0f, {"closed"}, false},
      {"granted then closed", {.grantReward = true, .closeAfterSeconds = 2.0f}, 3.0f, {"granted", "closed"}, false},
      {"closed without a grant", {.grantReward = false, .closeAfterSeconds = 2.0f}, 3.0f, {"closed"}, false},
      {"closed after 30 s without a grant", {.grantReward = false, .closeAfterSeconds = 30.0f}, 31.0f,
       {"granted", "closed"}, true},
      {"granted, closed after 30 s", {.grantReward = true, .closeAfterSeconds = 30.0f}, 31.0f, {"granted", "closed"},
       false},
      {"never closed", {.closeAfterSeconds = -1.0f}, 40.0f, {}, false},
  };
  for (const Flow& flow : flows) {
    SCOPED_TRACE(flow.name);
    calls.clear();
    log.clear();
    service.scriptNextShow(flow.script);
    request();
    stepSeconds(flow.realSecondsAfter);
    EXPECT_EQ(calls, flow.expected);
    EXPECT_EQ(log.contains("Rescuing reward grant"), flow.rescued);
    EXPECT_EQ(feedbackShown(), !flow.script.accept);
    // The flow that never closes leaves its advertisement open. It is closed here, as the next
    // request would otherwise count as a second one and end at once.
    if (service.isAdOpen()) {
      service.closeOpenAd();
      stepFrames(2);
    }
    stepSeconds(2.0f);  // the feedback has gone
  }
}

TEST_F(RewardedAdTest, GameTimeStandsStillWhileTheAdvertisementIsOpen) {
  service.scriptNextShow({.closeAfterSeconds = 5.0f});
  request();
  stepFrames(2);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  const float frozenAt = Time::time();
  EXPECT_NE(engine::findObjectOfType<TimeScaleRescueCanvas>(), nullptr);

  stepSeconds(5.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // The tolerance covers the few frames that run after the close, when game time moves again.
  EXPECT_NEAR(Time::time(), frozenAt, 0.1f);
  EXPECT_EQ(calls, (Calls{"granted", "closed"}));
  stepFrames(2);
  EXPECT_EQ(engine::findObjectOfType<TimeScaleRescueCanvas>(), nullptr) << "the rescue canvas goes with time";
  EXPECT_TRUE(wrapper->isLockedByRv());
  EXPECT_TRUE(log.contains("InterstitialAd -> (Reward) Adding Ad lock for delay: 20"));
}

TEST_F(RewardedAdTest, TheRescueCanvasSetsTimeGoingWhenTheCloseNeverComes) {
  service.scriptNextShow({.closeAfterSeconds = -1.0f});
  request();
  stepSeconds(60.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(calls.empty());

  engine::findObjectOfType<TimeScaleRescueCanvas>()->restoreTimeScale();
  stepFrames(2);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(engine::findObjectOfType<TimeScaleRescueCanvas>(), nullptr);
}

TEST_F(RewardedAdTest, ASecondRequestWhileTheFirstIsPendingEndsAtOnceWithoutFeedback) {
  service.scriptNextShow({.closeAfterSeconds = 10.0f});
  request();
  // Only the second closed listener runs, inside the call itself; the service sees no second show
  // and the first request still ends in its own order.
  wrapper->showRewardAd(Placement::Story, nullptr, [this] { calls.push_back("second closed"); }, button);
  EXPECT_EQ(calls, (Calls{"second closed"}));
  EXPECT_FALSE(feedbackShown());
  EXPECT_EQ(service.shows().size(), 1u);
  stepSeconds(11.0f);
  EXPECT_EQ(calls, (Calls{"second closed", "granted", "closed"}));
}

TEST_F(RewardedAdTest, EachPlacementSendsItsNameAndAnyOtherSendsTheFallback) {
  const std::pair<Placement, const char*> table[] = {
      {Placement::VIPLevel, "VIP_Level_RV"},     {Placement::VIPProgression, "VIP_Progression_RV"},
      {Placement::SkipLevel, "Skip_Level"},      {Placement::GemMiniGame, "Gem_Mini_Game"},
      {Placement::GemStory, "Gem_Story"},        {Placement::Story, "Story_RV"},
      {Placement::CatPack, "CatPack_RV"},        {Placement::DogPack, "DogPack_RV"},
      {Placement::GoatPack, "GoatPack_RV"},      {Placement::DinoPack, "DinoPack_RV"},
      {static_cast<Placement>(10), "Unknown_RV"}, {static_cast<Placement>(-1), "Unknown_RV"},
  };
  for (const auto& [placement, name] : table) {
    // A refused show is still recorded in shows(), and it leaves no pending request to block the
    // next placement.
    service.scriptNextShow({.accept = false});
    request(placement);
    EXPECT_EQ(service.shows().back().placement, name);
  }
  // A known placement whose name is empty gets the fallback too.
  wrapper->gemStoryPlacementName.clear();
  service.scriptNextShow({.accept = false});
  request(Placement::GemStory);
  EXPECT_EQ(service.shows().back().placement, "Unknown_RV");
}

TEST_F(RewardedAdTest, WithoutAClosedListenerTheSubstituteLogs) {
  service.scriptNextShow({.accept = false});
  wrapper->showRewardAd(Placement::SkipLevel, granted(), nullptr, nullptr);
  EXPECT_TRUE(log.contains("Dummy closed listener called"));
  EXPECT_TRUE(calls.empty());
}

TEST_F(RewardedAdTest, AvailabilityIsTheServicesUnlessMockAdvertisementsAreOn) {
  stepFrames(2);  // the adapter's load has come back
  EXPECT_TRUE(wrapper->isRewardedVideoAvailable());
  service.setRewardedAvailable(false);
  EXPECT_FALSE(wrapper->isRewardedVideoAvailable());
  // The mock flag outweighs the service, which is still set to unavailable.
  flags->useMockAds = true;
  EXPECT_TRUE(wrapper->isRewardedVideoAvailable());
}

TEST_F(RewardedAdTest, TheRewardedLockLastsLongerWithTheFeatureSettings) {
  struct Case {
    bool delay30AfterRV;
    bool noAdAfterRv;
    float life;
  };
  // With both flags set noAdAfterRv wins: the life is 40, not 30 or a sum of 70.
  for (const Case& c : {Case{false, false, 20.0f}, Case{true, false, 30.0f}, Case{false, true, 40.0f},
                        Case{true, true, 40.0f}}) {
    flags->delay30AfterRV = c.delay30AfterRV;
    flags->noAdAfterRv = c.noAdAfterRv;
    // Put back before each case, so that a longer life from the case before cannot carry over.
    wrapper->rewardAd->delayBetweenAds = wrapper->ABcooldown;
    wrapper->evaluateFeatureFlags();
    EXPECT_EQ(wrapper->rewardAd->delayBetweenAds, c.life);
  }
}

// Derives from AdsTest directly, because the RewardedAdTest constructor already sets the adapters
// up.
class RewardedAdBeforeSetUpTest : public AdsTest {};

TEST_F(RewardedAdBeforeSetUpTest, ARequestBeforeTheAdaptersEndsAtOnce) {
  makeWrapper();
  wrapper->showRewardAd(Placement::SkipLevel, granted(), closed(), nullptr);
  EXPECT_EQ(calls, (Calls{"closed"}));
  EXPECT_TRUE(service.shows().empty());
}

}  // namespace
}  // namespace vandoly::testing
