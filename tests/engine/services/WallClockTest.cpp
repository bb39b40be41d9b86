/*
 * Checks the clock when held at a chosen time and offset, the conversion between calendar dates
 * and Unix seconds, and the running system clock. The fixed time is static state that outlives a
 * test, so the fixture's destructor switches back to the system clock.
 */
#include "engine/services/WallClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class WallClockTest : public ::testing::Test {
 protected:
  ~WallClockTest() override { WallClock::useSystem(); }
};

TEST_F(WallClockTest, AFixedClockGivesUtcAndLocalTimeAndMovesWhenAdvanced) {
  WallClock::fix(DateTime{2020, 1, 1, 23, 30, 0, 0}, 90);
  EXPECT_TRUE(WallClock::isFixed());
  EXPECT_EQ(WallClock::utcNow(), (DateTime{2020, 1, 1, 23, 30, 0, 0}));
  // 23:30 plus 90 minutes is 01:00, which also moves the date on.
  EXPECT_EQ(WallClock::localNow(), (DateTime{2020, 1, 2, 1, 0, 0, 0}));
  EXPECT_EQ(WallClock::utcOffsetMinutes(), 90);

  WallClock::advance(86400.0 + 0.25);
  // One day and a quarter second: the date moves by one and the fraction becomes 250 milliseconds.
  EXPECT_EQ(WallClock::utcNow(), (DateTime{2020, 1, 2, 23, 30, 0, 250}));

  WallClock::fix(DateTime{2020, 1, 1}, -300);
  EXPECT_EQ(WallClock::localNow(), (DateTime{2019, 12, 31, 19, 0, 0, 0}));
}

TEST_F(WallClockTest, CalendarArithmeticAcrossLeapDaysAndEpochs) {
  struct Case {
    DateTime date;
    double unixSeconds;
  };
  // The year 2000 has a 29 February because it divides by 400, while 2100 has none. The 1969 row
  // covers times before the epoch.
  const Case cases[] = {
      {{1970, 1, 1}, 0.0},
      {{2020, 1, 1}, 1577836800.0},
      {{2020, 2, 29, 12}, 1582977600.0},
      {{2020, 3, 1}, 1583020800.0},
      {{2001, 1, 1}, 978307200.0},
      {{2000, 2, 29}, 951782400.0},
      {{1969, 12, 31, 23, 59, 59}, -1.0},
      {{2100, 3, 1}, 4107542400.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.date.secondsSinceUnixEpoch(), c.unixSeconds) << c.date.year << "-" << c.date.month;
    EXPECT_EQ(DateTime::fromSecondsSinceUnixEpoch(c.unixSeconds), c.date) << c.unixSeconds;
  }
  EXPECT_DOUBLE_EQ((DateTime{2020, 1, 2}).secondsSince(DateTime{2020, 1, 1}), 86400.0);
  // Rounds down to second 59 and keeps the milliseconds positive: -1 s plus 500 ms.
  EXPECT_EQ(DateTime::fromSecondsSinceUnixEpoch(-0.5), (DateTime{1969, 12, 31, 23, 59, 59, 500}));
}

TEST_F(WallClockTest, TheSystemClockRunsForward) {
  WallClock::useSystem();
  EXPECT_FALSE(WallClock::isFixed());
  EXPECT_GT(WallClock::unixSeconds(), (DateTime{2024, 1, 1}).secondsSinceUnixEpoch());
  DateTime utc = WallClock::utcNow();
  DateTime local = WallClock::localNow();
  double offset = local.secondsSince(utc);
  // The two readings are taken one after the other, so the tolerance covers the time between them.
  EXPECT_NEAR(offset, WallClock::utcOffsetMinutes() * 60.0, 5.0);
}

}  // namespace
}  // namespace engine
