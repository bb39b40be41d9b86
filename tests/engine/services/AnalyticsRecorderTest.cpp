/*
 * Checks the recording analytics service in its two roles: a source of remote configuration that
 * becomes ready after a delay, and an ordered log of events. For the first, tests write a
 * configuration file into a temporary folder, set path and delay, initialise the recorder and step
 * the world, either directly or through a polling behaviour. For the second, they add events and
 * compare the recorded list and the log text. The path and delay are set before initialisation in
 * these tests.
 */
#include "engine/services/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "engine/content/ContentFiles.h"
#include "engine/runtime/Routine.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {

// GoogleTest finds this through the namespace of the event type, so it has to stay outside the
// unnamed namespace. Failed comparisons then print the readable description.
void PrintTo(const AnalyticsEvent& e, std::ostream* out) { *out << e.describe(); }

namespace {

// Polls the remote configuration the way the start-up loader does: every
// 0.1 s of game time, at most 50 times.
class RemoteConfigPoller : public Behaviour {
 public:
  int polls = 0;
  bool finished = false;
  std::string fake;

  void onStart() override { startRoutine(poll()); }

  Routine poll() {
    Analytics& analytics = Analytics::current();
    analytics.initialize();
    // The wait comes before the first check, so even a configuration that is ready at once costs
    // one poll.
    do {
      co_await waitSeconds(0.1f);
      ++polls;
    } while (!analytics.isRemoteConfigReady() && polls < 50);
    // Also reached after giving up at 50 polls, in which case the default "unknown" is what gets
    // stored.
    fake = analytics.remoteConfigValue("Fake", "unknown");
    finished = true;
  }
};

class AnalyticsRecorderTest : public testing::WorldTest {
 protected:
  AnalyticsRecorder& analytics = AnalyticsRecorder::of(world);
  testing::ServiceTestFolder folder;

  // Writes the text to a real file, so loading and parsing are covered as well. Callers use it
  // before initialize() runs.
  void useConfig(const std::string& text, float delaySeconds = 0.0f) {
    analytics.settings.remoteConfigFile = folder.write("remote-config.json", text);
    analytics.settings.remoteConfigDelaySeconds = delaySeconds;
  }

  RemoteConfigPoller& runPoller() {
    RemoteConfigPoller& poller = *makeObject("loader").addComponent<RemoteConfigPoller>();
    // The limit is 600 frames, or 10 s. Giving up takes 50 polls of 6 frames, about 5 s, so a
    // poller that hits the limit is stuck, and the test fails instead of hanging.
    for (int frame = 0; frame < 60 * 10 && !poller.finished; ++frame) world.step();
    EXPECT_TRUE(poller.finished);
    return poller;
  }
};

TEST_F(AnalyticsRecorderTest, TheCurrentServiceIsTheRunningWorldsRecorder) {
  EXPECT_EQ(&Analytics::current(), static_cast<Analytics*>(&analytics));
}

// Uses plain TEST because the fixture would create a world and the service would then be found.
TEST(AnalyticsWithoutWorldTest, AskingForTheServiceWithoutAWorldIsAnError) {
  EXPECT_THROW(Analytics::current(), std::logic_error);
}

TEST_F(AnalyticsRecorderTest, TheDefaultFileIsInTheContentFolder) {
  EXPECT_EQ(analytics.remoteConfigFile(), ContentFiles::root() / "remote-config.json");
  // A path that has been set is used exactly as given; it is not joined to the content folder.
  analytics.settings.remoteConfigFile = "elsewhere/remote.json";
  EXPECT_EQ(analytics.remoteConfigFile(), "elsewhere/remote.json");
}

TEST_F(AnalyticsRecorderTest, TheShippedConfigurationIsReadyAtOnce) {
  analytics.settings.remoteConfigFile = std::filesystem::path(VANDOLY_SOURCE_DIR) / "content/remote-config.json";
  analytics.initialize();
  EXPECT_TRUE(analytics.isRemoteConfigReady());
  // Loading must not log anything above plain information, so a warning about the real file fails
  // the test with its text.
  for (const LogEntry& entry : log.entries()) EXPECT_EQ(entry.level, LogLevel::Info) << entry.text;
}

TEST_F(AnalyticsRecorderTest, ConfigurationBecomesReadyAfterItsDelayWhileTheLoaderPolls) {
  useConfig(R"({"Fake": "true"})", 2.0f);
  RemoteConfigPoller& poller = runPoller();
  // Initialised in the first frame; 20 polls of 0.1 s reach the 2 s delay.
  EXPECT_EQ(poller.polls, 20);
  EXPECT_EQ(poller.fake, "true");
}

TEST_F(AnalyticsRecorderTest, UntilReadyValuesReadAsDefaultsAndTheContentIsEmpty) {
  useConfig(R"({"Fake": "true", "IdleArcGA": "1"})", 1.0f);
  analytics.settings.abTestingId = "test-7";
  analytics.settings.abTestingVariantId = "B";
  analytics.initialize();

  // Stops 6 frames short of the 1 s delay. The file already holds a value for "Fake", so reading
  // the default proves it is withheld until the service is ready.
  stepSeconds(0.9f);
  EXPECT_FALSE(analytics.isRemoteConfigReady());
  EXPECT_EQ(analytics.remoteConfigValue("Fake", "unknown"), "unknown");
  EXPECT_EQ(analytics.remoteConfigContentAsJson(), "{}");
  EXPECT_EQ(analytics.abTestingId(), "");

  stepSeconds(0.1f);
  EXPECT_TRUE(analytics.isRemoteConfigReady());
  EXPECT_EQ(analytics.remoteConfigValue("Fake", "unknown"), "true");
  // Being ready does not change the rule for a missing key: the caller's default still comes back.
  EXPECT_EQ(analytics.remoteConfigValue("Other", "unknown"), "unknown");
  // The content is written out anew in compact form, without the spaces of the source file.
  EXPECT_EQ(analytics.remoteConfigContentAsJson(), R"({"Fake":"true","IdleArcGA":"1"})");
  EXPECT_EQ(analytics.abTestingId(), "test-7");
  EXPECT_EQ(analytics.abTestingVariantId(), "B");
}

TEST_F(AnalyticsRecorderTest, ReadinessRunsOnRealTimeSoAPausedGameStillGetsItsConfiguration) {
  useConfig(R"({"Fake": "false"})", 0.5f);
  // With game time standing still, a delay measured in it would not end.
  world.clock().timeScale = 0.0f;
  analytics.initialize();
  stepSeconds(0.5f);
  EXPECT_TRUE(analytics.isRemoteConfigReady());
}

TEST_F(AnalyticsRecorderTest, NothingIsReadyBeforeInitialiseAndASecondInitialiseKeepsTheFirstClock) {
  useConfig(R"({"Fake": "false"})", 1.0f);
  EXPECT_FALSE(analytics.isRemoteConfigReady());
  analytics.initialize();
  stepSeconds(0.6f);
  // At this point 0.6 s have passed. If this call restarted the delay, only 0.4 s of the needed 1
  // s would have gone by at the check.
  analytics.initialize();
  stepSeconds(0.4f);
  EXPECT_TRUE(analytics.isRemoteConfigReady());
}

TEST_F(AnalyticsRecorderTest, ANegativeDelayNeverGetsReadyAndTheLoaderGivesUpAfterFiftyPolls) {
  // Negative stands for a configuration that does not arrive, as opposed to zero, which is ready
  // at once.
  useConfig(R"({"Fake": "true"})", -1.0f);
  RemoteConfigPoller& poller = runPoller();
  EXPECT_EQ(poller.polls, 50);
  EXPECT_EQ(poller.fake, "unknown");
}

TEST_F(AnalyticsRecorderTest, AMalformedFileIsLoggedAndNeverReady) {
  // The first text breaks off and is not valid JSON. The second is valid but an array, and the
  // configuration has to be an object.
  for (const char* text : {R"({"Fake": )", R"(["Fake", "true"])"}) {
    SCOPED_TRACE(text);
    // Each text gets its own world and thereby a recorder that has not been initialised before,
    // since a second initialize() would not start over.
    World fresh;
    AnalyticsRecorder& recorder = AnalyticsRecorder::of(fresh);
    recorder.settings.remoteConfigFile = folder.write("broken.json", text);
    recorder.initialize();
    fresh.stepSeconds(1.0f);
    EXPECT_FALSE(recorder.isRemoteConfigReady());
    EXPECT_EQ(recorder.remoteConfigValue("Fake", "unknown"), "unknown");
    EXPECT_TRUE(log.contains("Analytics: remote configuration not loaded: " + (folder.path() / "broken.json").string()));
  }
}

TEST_F(AnalyticsRecorderTest, AMissingFileGivesAReadyEmptyConfiguration) {
  analytics.settings.remoteConfigFile = folder.path() / "absent.json";
  RemoteConfigPoller& poller = runPoller();
  // Unlike a malformed file, a missing one counts as loaded and empty, so the loader goes on after
  // its first poll and does not wait out all 50.
  EXPECT_EQ(poller.polls, 1);
  EXPECT_EQ(poller.fake, "unknown");
  EXPECT_EQ(analytics.remoteConfigContentAsJson(), "{}");
  EXPECT_TRUE(log.contains("Analytics: no remote configuration file " + (folder.path() / "absent.json").string()));
}

TEST_F(AnalyticsRecorderTest, EveryEventIsRecordedInOrderAndLogged) {
  analytics.addProgressionEvent(ProgressionStatus::Start, "12");
  analytics.addDesignEvent("PackDoneCats3");
  analytics.setCustomDimension01("A");
  // The optional number is part of the event: it takes part in the comparison and appears in the
  // log, while the design event above has none.
  analytics.addDesignEvent("Level7:Step2:Fail", 2.5f);
  analytics.addErrorEvent(ErrorSeverity::Critical, "Game reset due to bug!");
  analytics.setCustomDimension03("K");
  analytics.addProgressionEvent(ProgressionStatus::Fail, "12");

  // Dimension changes stand in the same list as the other events, so their place shows which
  // events came before and after each change.
  std::vector<AnalyticsEvent> expected{
      AnalyticsEvent::progression(ProgressionStatus::Start, "12"),
      AnalyticsEvent::design("PackDoneCats3"),
      AnalyticsEvent::customDimension(1, "A"),
      AnalyticsEvent::design("Level7:Step2:Fail", 2.5f),
      AnalyticsEvent::error(ErrorSeverity::Critical, "Game reset due to bug!"),
      AnalyticsEvent::customDimension(3, "K"),
      AnalyticsEvent::progression(ProgressionStatus::Fail, "12"),
  };
  EXPECT_EQ(analytics.events(), expected);
  EXPECT_EQ(analytics.customDimension(1), "A");
  EXPECT_EQ(analytics.customDimension(2), "");
  EXPECT_EQ(analytics.customDimension(3), "K");

  EXPECT_TRUE(log.contains("Analytics: progression event Start \"12\""));
  EXPECT_TRUE(log.contains("Analytics: design event \"PackDoneCats3\""));
  EXPECT_TRUE(log.contains("Analytics: design event \"Level7:Step2:Fail\" value 2.5"));
  EXPECT_TRUE(log.contains("Analytics: error event Critical \"Game reset due to bug!\""));
  EXPECT_TRUE(log.contains("Analytics: custom dimension 03 = \"K\""));
}

TEST_F(AnalyticsRecorderTest, ADimensionOutsideOneToThreeIsLoggedAndNotRecorded) {
  // 4 and 0 lie just outside the two ends of the valid range 1 to 3.
  analytics.setCustomDimension(4, "Z");
  analytics.setCustomDimension(0, "Z");
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_TRUE(log.contains("Analytics: custom dimension 4 does not exist (1 to 3); \"Z\" ignored"));
}

}  // namespace
}  // namespace engine
