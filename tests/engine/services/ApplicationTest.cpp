/*
 * Checks the application-wide settings, the list of opened pages and the links to the log and the
 * frame clock. This state is static, so the fixture resets it before and after each test; a world
 * is created just where one is needed.
 */
#include "engine/services/Application.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() {
    // The console stays silent while the capture still receives messages. The destructor has to
    // undo this, because the switch is global.
    Log::setConsoleOutput(false);
    Application::reset();
  }
  ~ApplicationTest() override {
    Application::reset();
    Log::setConsoleOutput(true);
  }
  LogCapture log;
};

TEST_F(ApplicationTest, OpeningAPageOnlyRecordsAndLogsIt) {
  Application::openUrl("https://example.org/privacy?x=1&y=2");
  Application::openUrl("mailto:someone@example.org");
  EXPECT_EQ(Application::openedUrls(),
            (std::vector<std::string>{"https://example.org/privacy?x=1&y=2", "mailto:someone@example.org"}));
  EXPECT_TRUE(log.contains("Open URL: https://example.org/privacy?x=1&y=2"));
  // Also shows that a reset empties the list, which keeps pages from one test out of the next.
  Application::reset();
  EXPECT_TRUE(Application::openedUrls().empty());
}

TEST_F(ApplicationTest, SettingsHaveDefaultsAndCanBeChanged) {
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_FALSE(Application::persistentDataPath().empty());
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(Application::isPlaying());
  EXPECT_FALSE(Application::isEditor());

  Application::setVersion("2.3");
  Application::setPersistentDataPath("/tmp/somewhere");
  Application::setInternetReachability(NetworkReachability::NotReachable);
  Application::setPlatformApiLevel(25);
  Application::pauseEditor();
  EXPECT_EQ(Application::version(), "2.3");
  EXPECT_EQ(Application::persistentDataPath(), "/tmp/somewhere");
  EXPECT_STREQ(reachabilityName(Application::internetReachability()), "NotReachable");
  EXPECT_STREQ(reachabilityName(NetworkReachability::ReachableViaCarrierDataNetwork), "ReachableViaCarrierDataNetwork");
  EXPECT_EQ(Application::platformApiLevel(), 25);
  EXPECT_TRUE(Application::editorPaused());
}

TEST_F(ApplicationTest, TheLogSwitchAndFrameRateAreTheEngines) {
  Application::setLogEnabled(false);
  Log::info("hidden");
  EXPECT_FALSE(log.contains("hidden"));
  EXPECT_FALSE(Log::enabled());
  // Turned back on within the test, since the switch affects the whole log and later messages
  // would be lost.
  Application::setLogEnabled(true);

  // The world must exist before the rate is set, as the check below reads the value from its
  // clock.
  World world;
  Application::setTargetFrameRate(30);
  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_EQ(world.clock().targetFrameRate, 30);
}

}  // namespace
}  // namespace engine
