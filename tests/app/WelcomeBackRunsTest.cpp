// Runs of the app on one data folder, hours apart on the wall clock (--clock):
// the welcome-back gift after an absence of more than 5 hours, once, and the
// one pending local notification that every start replaces.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/PreferenceStore.h"
#include "tests/app/RunApp.h"
#include "tests/engine/services/ServiceTestFolder.h"

namespace {

using vandoly::testing::AppRun;
using vandoly::testing::runApp;

// The game scene schedules its notification 1 frame and 10 s after it starts.
constexpr const char* kFrames = " --frames 900";
constexpr double kHour = 3600.0 * 1000.0;  // milliseconds

struct Stored {
  int issued = 0;
  int attempts = 0;
  nlohmann::json notifications;
};

Stored stored(const std::filesystem::path& data) {
  engine::Preferences::open(data);
  Stored s{engine::Preferences::getInt("vyIssuedNotificationCount", 0),
           engine::Preferences::getInt("vyIosAttemptCount", 0),
           nlohmann::json::parse(engine::Preferences::getString("engine.localNotifications", "{}"))["notifications"]};
  engine::Preferences::close();
  return s;
}

// Local milliseconds since 1970 of a --clock time of 2026-03-01 (UTC, local the same).
double marchFirst(int hour) { return (20513.0 * 24.0 + hour) * kHour; }

TEST(WelcomeBackRuns, TheRunSixHoursLaterGivesTwoHundredGemsOnceAndEachRunReplacesTheNotification) {
  engine::testing::ServiceTestFolder data;
  const std::string folder = " --data " + data.path().string();
  const std::string tap = " --input " VANDOLY_SOURCE_DIR "/content/Input/WelcomeBackTap.txt";

  AppRun first = runApp(folder + " --clock 2026-03-01T08:00Z" + kFrames);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("with 0 gems"), std::string::npos) << first.output;
  Stored afterFirst = stored(data.path());
  ASSERT_EQ(afterFirst.notifications.size(), 1u);
  EXPECT_EQ(afterFirst.notifications[0]["text"], "I can't move 😞 Let's move together 😘");
  EXPECT_EQ(afterFirst.notifications[0]["title"], "Vandoly");
  EXPECT_NEAR(afterFirst.notifications[0]["fireTimeLocalMs"].get<double>(), marchFirst(8 + 24), 30'000.0)
      << "24 hours after the start";

  AppRun second = runApp(folder + " --clock 2026-03-01T14:00Z" + tap + kFrames);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("with 200 gems"), std::string::npos) << second.output;

  AppRun third = runApp(folder + " --clock 2026-03-01T15:00Z" + tap + kFrames);
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_NE(third.output.find("with 200 gems"), std::string::npos) << "no second gift\n" << third.output;

  Stored afterThird = stored(data.path());
  EXPECT_EQ(afterThird.issued, 0) << "none was delivered and no absence reached 20 hours";
  EXPECT_EQ(afterThird.attempts, 3);
  ASSERT_EQ(afterThird.notifications.size(), 1u) << "each start cancels the pending one";
  EXPECT_EQ(afterThird.notifications[0]["text"], "I can't move 😞 Let's move together 😘");
  EXPECT_NEAR(afterThird.notifications[0]["fireTimeLocalMs"].get<double>(), marchFirst(15 + 24), 30'000.0);
}

}  // namespace
