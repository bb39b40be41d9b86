/*
 * Checks the helpers that keep small values in the preferences (flags, vectors, times, a player's
 * sampling decision) and the epoch clocks they draw on. The fixture swaps in an in-memory store,
 * and the tests fix the wall clock, so results depend neither on the machine's time nor on earlier
 * runs.
 */
#include <gtest/gtest.h>

#include "engine/services/PreferenceStore.h"
#include "engine/services/WallClock.h"
#include "game/common/RandomPlayerSampler.h"
#include "game/common/TimeUtils.h"
#include "game/flow/PersistenceUtils.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::DateTime;
using engine::Preferences;
using engine::WallClock;

class StoredStateTest : public ::testing::Test {
 protected:
  StoredStateTest() { Preferences::use(engine::PreferenceStore::inMemory()); }
  // The store, the clock and the hook are shared by the whole program, so they are put back for
  // the next test.
  ~StoredStateTest() override {
    Preferences::close();
    WallClock::useSystem();
    TimeUtils::minutesCountAsHours = nullptr;
  }
};

TEST_F(StoredStateTest, StoredBoolReadsTrueOnlyForOne) {
  struct Case {
    int stored;
    bool expected;
  };
  // The default passed below is true, so a false result comes from the stored value and not from
  // the fallback.
  for (auto c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    Preferences::setInt("flag", c.stored);
    EXPECT_EQ(PersistenceUtils::getBool("flag", true), c.expected) << c.stored;
  }
  EXPECT_TRUE(PersistenceUtils::getBool("absent", true));
  EXPECT_FALSE(PersistenceUtils::getBool("absent", false));
  PersistenceUtils::setBool("flag", true);
  EXPECT_EQ(Preferences::getInt("flag"), 1);
}

TEST_F(StoredStateTest, VectorsAreThreeFloats) {
  PersistenceUtils::setVector3("spot", {1, 2, 3});
  EXPECT_FLOAT_EQ(Preferences::getFloat("spot.y"), 2);
  EXPECT_VEC3_NEAR(PersistenceUtils::getVector3("spot", {9, 9, 9}), engine::Vec3(1, 2, 3));
  Preferences::deleteKey("spot.z");
  // The fallback works per component: the deleted z takes the default 9 while x and y keep their
  // stored values.
  EXPECT_VEC3_NEAR(PersistenceUtils::getVector3("spot", {9, 9, 9}), engine::Vec3(1, 2, 9));
}

TEST_F(StoredStateTest, EpochClocksFollowTheFixedWallClock) {
  WallClock::fix(DateTime{2020, 1, 1, 22}, 120);  // local 2020-01-02 00:00
  // Seconds count from midnight of 2020-01-01 in local time, so one full day has passed.
  EXPECT_DOUBLE_EQ(TimeUtils::getEpochSeconds(), 86400.0);
  EXPECT_TRUE(TimeUtils::isBeforeDay(2020, 1, 2));  // universal time is still the 1st
  WallClock::fix(DateTime{2001, 1, 2}, 0);
  // Hours have a different start, 2001-01-01. With the hook on, the same day counts 24 * 60 =
  // 1440.
  EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 24.0);
  TimeUtils::minutesCountAsHours = [] { return true; };
  EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 1440.0);
}

TEST_F(StoredStateTest, EpochSecondsNowPrefersAStoredTime) {
  WallClock::fix(DateTime{2020, 1, 1, 0, 1}, 0);
  EXPECT_EQ(PersistenceUtils::getEpochSecondsNow("seen"), 60);
  EXPECT_FALSE(Preferences::hasKey("seen"));
  PersistenceUtils::setEpochSeconds("seen", 0);
  // A stored 0 is still a stored time: the key's presence decides, not its value.
  EXPECT_EQ(PersistenceUtils::getEpochSecondsNow("seen"), 0);
  WallClock::advance(60);
  PersistenceUtils::setEpochSecondsNow("seen");
  EXPECT_EQ(PersistenceUtils::getEpochSeconds("seen"), 120);
}

TEST_F(StoredStateTest, SamplerDecidesOncePerKey) {
  RandomPlayerSampler always("sample", 1.01f);
  EXPECT_TRUE(always.isChosen());
  RandomPlayerSampler never("sample", 0.0f);
  EXPECT_TRUE(never.isChosen());  // the first decision stands
  never.setChosen(false);
  // A refusal is stored as 2, apart from the 0 of an unset key. Both samplers share the key, so
  // the other one follows.
  EXPECT_EQ(Preferences::getInt("sample"), 2);
  EXPECT_FALSE(always.isChosen());
}

}  // namespace
}  // namespace vandoly
