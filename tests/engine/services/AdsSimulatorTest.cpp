/*
 * Drives the simulated advertisement service frame by frame and checks which notices it sends, in
 * what order and in which frame. The fixture initialises the service and subscribes to its
 * notices, storing each as text with the frame number, so a test scripts or configures a showing,
 * requests it, steps the world and compares the list. Outcomes come from one-off scripts first and
 * from the settings otherwise. Requests answer at once with true or false, while the notices
 * arrive during later steps.
 */
#include "engine/services/AdsSimulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class AdsSimulatorTest : public testing::WorldTest {
 protected:
  // The service must be initialised before a show can be accepted, so it is done here for every
  // test on this fixture. The listeners write to the notice list below, which is constructed
  // before this body runs.
  AdsSimulatorTest() {
    ads.initialize();
    ads.interstitialLoaded.add([this] { heard("interstitial loaded"); });
    ads.interstitialOpened.add([this](const std::string& p) { heard("interstitial opened " + p); });
    ads.interstitialClosed.add([this](const std::string& p) { heard("interstitial closed " + p); });
    ads.rewardedOpened.add([this](const std::string& p) { heard("rewarded opened " + p); });
    ads.rewardedClosed.add([this](const std::string& p) { heard("rewarded closed " + p); });
    ads.rewardEarned.add([this](const std::string& p) { heard("reward " + p); });
    ads.rewardedAvailabilityChanged.add([this](bool a) { heard(a ? "available" : "unavailable"); });
  }

  void heard(const std::string& what) { notices.push_back(what + " @" + std::to_string(world.clock().frameCount)); }

  // Frame at which `seconds` of real time have passed since the start.
  static long frameAt(double seconds) { return static_cast<long>(seconds * 60.0 + 0.5); }

  AdsSimulator& ads = AdsSimulator::of(world);
  std::vector<std::string> notices;
};

using Notices = std::vector<std::string>;

TEST_F(AdsSimulatorTest, TheCurrentServiceIsTheRunningWorldsSimulator) {
  EXPECT_EQ(&Ads::current(), static_cast<Ads*>(&ads));
}

TEST_F(AdsSimulatorTest, ARefusedShowAnswersFalseAndNothingFollows) {
  ads.scriptNextShow({.accept = false});
  EXPECT_FALSE(ads.showRewarded("Skip_Level"));
  // Long enough to catch a notice that came late in spite of the refusal.
  stepSeconds(5.0f);
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(ads.isAdOpen());
  // A refused request is still recorded, with false as its answer.
  std::vector<AdsSimulator::ShowRequest> expected{{AdFormat::Rewarded, "Skip_Level", false}};
  EXPECT_EQ(ads.shows(), expected);
  EXPECT_TRUE(log.contains("Ads: show rewarded \"Skip_Level\": refused (no advertisement to show)"));
}

TEST_F(AdsSimulatorTest, AGrantedAdvertisementRewardsThenClosesAfterItsRealTimeWhileGameTimeIsFrozen) {
  // As the game does: game time stops while the advertisement is open.
  ads.rewardedOpened.add([](const std::string&) { Time::setTimeScale(0.0f); });
  ads.scriptNextShow({.grantReward = true, .closeAfterSeconds = 5.0f});
  EXPECT_TRUE(ads.showRewarded("Skip_Level"));
  EXPECT_TRUE(notices.empty());  // nothing inside the call

  // 4.9 s is 294 frames and the next 0.1 s brings 300. The 5 s therefore count from the request;
  // counted from the opening in frame 1 they would end in frame 301.
  stepSeconds(4.9f);
  EXPECT_EQ(notices, (Notices{"rewarded opened Skip_Level @1"}));
  EXPECT_TRUE(ads.isAdOpen());
  stepSeconds(0.1f);
  EXPECT_EQ(notices, (Notices{"rewarded opened Skip_Level @1", "reward Skip_Level @" + std::to_string(frameAt(5.0)),
                              "rewarded closed Skip_Level @" + std::to_string(frameAt(5.0))}));
  EXPECT_FALSE(ads.isAdOpen());
  EXPECT_FLOAT_EQ(world.clock().time, world.clock().frameTime);  // only the opening frame ran game time
}

TEST_F(AdsSimulatorTest, AnAdvertisementClosedWithoutGrantGivesNoReward) {
  ads.scriptNextShow({.grantReward = false, .closeAfterSeconds = 2.0f});
  EXPECT_TRUE(ads.showRewarded("Gem_Story"));
  // The close is due in frame 120. The further second shows that no reward trails behind it.
  stepSeconds(3.0f);
  EXPECT_EQ(notices,
            (Notices{"rewarded opened Gem_Story @1", "rewarded closed Gem_Story @" + std::to_string(frameAt(2.0))}));
}

TEST_F(AdsSimulatorTest, TheRewardMayArriveAfterTheClose) {
  // The grant is not mentioned, yet a reward is expected: fields left out of a script keep their
  // defaults, and the default grants. With a close after 0 s the whole showing fits into one
  // frame, so only the order of the notices tells this case from the usual one.
  ads.scriptNextShow({.rewardAfterClose = true, .closeAfterSeconds = 0.0f});
  EXPECT_TRUE(ads.showRewarded("Story_RV"));
  world.step();
  EXPECT_EQ(notices, (Notices{"rewarded opened Story_RV @1", "rewarded closed Story_RV @1", "reward Story_RV @1"}));
}

TEST_F(AdsSimulatorTest, ANeverClosingAdvertisementStaysOpenUntilThePlayerClosesIt) {
  // A negative time means the advertisement does not close by itself.
  ads.scriptNextShow({.grantReward = true, .closeAfterSeconds = -1.0f});
  EXPECT_TRUE(ads.showRewarded("VIP_Level_RV"));
  stepSeconds(120.0f);
  EXPECT_EQ(notices, (Notices{"rewarded opened VIP_Level_RV @1"}));
  EXPECT_TRUE(ads.isAdOpen());

  // A second one is refused while the first is open.
  EXPECT_FALSE(ads.showInterstitial("End_Level_Winnings"));
  EXPECT_TRUE(log.contains("Ads: show interstitial \"End_Level_Winnings\": refused: an advertisement is already open"));

  ads.closeOpenAd();
  // Closing by hand only asks for the close. The notices go out during the next step, hence the
  // current frame plus one.
  long frame = world.clock().frameCount + 1;
  world.step();
  EXPECT_EQ(notices, (Notices{"rewarded opened VIP_Level_RV @1", "reward VIP_Level_RV @" + std::to_string(frame),
                              "rewarded closed VIP_Level_RV @" + std::to_string(frame)}));
  EXPECT_FALSE(ads.isAdOpen());
}

TEST_F(AdsSimulatorTest, ClosingEarlyReplacesTheScriptedClose) {
  ads.scriptNextShow({.closeAfterSeconds = 1.0f});
  ads.showRewarded("Skip_Level");
  world.step();
  ads.closeOpenAd();
  // Steps past the scripted close at 1 s. If that were still pending, a second close notice would
  // appear here.
  stepSeconds(2.0f);
  EXPECT_EQ(notices, (Notices{"rewarded opened Skip_Level @1", "reward Skip_Level @2", "rewarded closed Skip_Level @2"}));
}

TEST_F(AdsSimulatorTest, ShowsFollowTheQueuedScriptsThenTheSettings) {
  ads.settings.rewarded.accept = false;
  // A script covers a single show and outranks the settings, which refuse. The second request
  // finds the queue empty and falls back to them.
  ads.scriptNextShow({.accept = true, .closeAfterSeconds = 0.0f});
  EXPECT_TRUE(ads.showRewarded("Skip_Level"));
  world.step();
  EXPECT_FALSE(ads.showRewarded("Skip_Level"));
}

TEST_F(AdsSimulatorTest, APlacementNameIsSentAsGiven) {
  for (const char* placement : {"Unknown_RV", "", "not a placement"}) {
    ads.scriptNextShow({.closeAfterSeconds = 0.0f});
    EXPECT_TRUE(ads.showRewarded(placement));
    // Lets the showing open and close within this step. Without it the next placement would be
    // refused because an advertisement is open.
    world.step();
    EXPECT_EQ(ads.shows().back().placement, placement);
  }
}

TEST_F(AdsSimulatorTest, NothingIsShownBeforeInitialise) {
  // A second world has its own simulator, one on which the fixture has not called initialize().
  World fresh;
  AdsSimulator& uninitialised = AdsSimulator::of(fresh);
  EXPECT_FALSE(uninitialised.showRewarded("Skip_Level"));
  EXPECT_TRUE(log.contains("Ads: show rewarded \"Skip_Level\": refused: the service is not initialised"));
}

TEST_F(AdsSimulatorTest, AnInterstitialOpensAndClosesWithoutReward) {
  // Nothing is scripted here, so the close time comes from the settings: 0.5 s is frame 30.
  ads.settings.interstitial.closeAfterSeconds = 0.5f;
  EXPECT_TRUE(ads.showInterstitial("End_Level_Winnings"));
  stepSeconds(1.0f);
  EXPECT_EQ(notices, (Notices{"interstitial opened End_Level_Winnings @1",
                              "interstitial closed End_Level_Winnings @" + std::to_string(frameAt(0.5))}));
}

TEST_F(AdsSimulatorTest, LoadsReportAvailabilityAndAShowingUsesItUp) {
  ads.settings.loadSeconds = 1.0f;
  ads.loadRewarded();
  ads.loadInterstitial();
  // 54 frames in, the load of 1 s is still running; the next 6 frames complete it at frame 60.
  stepSeconds(0.9f);
  EXPECT_FALSE(ads.isRewardedAvailable());
  stepSeconds(0.1f);
  EXPECT_TRUE(ads.isRewardedAvailable());
  EXPECT_TRUE(ads.isInterstitialReady());
  EXPECT_EQ(notices, (Notices{"available @60", "interstitial loaded @60"}));

  notices.clear();
  ads.scriptNextShow({.closeAfterSeconds = 0.0f});
  ads.showRewarded("Skip_Level");
  // The stock is used up inside the call, before a frame is stepped, whereas the notice about it
  // waits for the next step and follows the opening.
  EXPECT_FALSE(ads.isRewardedAvailable());
  world.step();
  EXPECT_EQ(notices, (Notices{"rewarded opened Skip_Level @61", "unavailable @61", "reward Skip_Level @61",
                              "rewarded closed Skip_Level @61"}));
}

TEST_F(AdsSimulatorTest, ALoadWithoutFillReportsNothing) {
  ads.settings.fill = false;
  ads.loadRewarded();
  ads.loadInterstitial();
  stepFrames(3);
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(ads.isRewardedAvailable());
  EXPECT_FALSE(ads.isInterstitialReady());
  // The load requests are counted even though they brought nothing, so a test can tell a failed
  // load from one that was not asked for.
  EXPECT_EQ(ads.rewardedLoads(), 1);
  EXPECT_EQ(ads.interstitialLoads(), 1);
}

TEST_F(AdsSimulatorTest, AListenerMayShowAgainAndThatShowingOpensInALaterFrame) {
  ads.settings.rewarded.closeAfterSeconds = 0.0f;
  ads.rewardedClosed.add([this](const std::string& p) {
    // The condition stops the chain: without it, each close would request another showing. The
    // request is accepted here, so the first advertisement must already count as closed when its
    // close listeners run.
    if (p == "first") ads.showRewarded("second");
  });
  ads.showRewarded("first");
  stepFrames(3);
  // The request made during frame 1 does not open in that frame although its close time is zero.
  // This keeps a listener that shows again from looping inside one step.
  EXPECT_EQ(notices, (Notices{"rewarded opened first @1", "reward first @1", "rewarded closed first @1",
                              "rewarded opened second @2", "reward second @2", "rewarded closed second @2"}));
}

TEST_F(AdsSimulatorTest, BannersAreRecordedAndIgnored) {
  ads.showBanner("Banner_Main");
  ads.hideBanner();
  stepFrames(2);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(ads.bannerRequests(), std::vector<std::string>{"Banner_Main"});
  EXPECT_TRUE(log.contains("Ads: banner \"Banner_Main\" (banners are not shown)"));
}

}  // namespace
}  // namespace engine
