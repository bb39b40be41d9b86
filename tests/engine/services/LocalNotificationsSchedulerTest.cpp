/*
 * Drives the notification scheduler with a fixed clock and a preference store in a temporary
 * folder. Tests send notifications for a local fire time, move the clock and ask for the status,
 * which is also the moment when a due notification turns up as delivered. Restarts are played by
 * reopening the store and making a new World, so that what a later run knows has to come from the
 * stored state.
 */
#include "engine/services/LocalNotificationsScheduler.h"

#include <gtest/gtest.h>

#include "engine/services/PreferenceStore.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

constexpr double kHour = 3600.0;

class LocalNotificationsSchedulerTest : public testing::WorldTest {
 protected:
  // `notifications` is initialised before this body runs, so the scheduler is obtained while the
  // store is not yet open and the clock not yet fixed. Obtaining it must not depend on either.
  LocalNotificationsSchedulerTest() {
    Preferences::open(folder.path());
    // Local time two hours ahead of UTC: fire times are local.
    WallClock::fix(DateTime{2026, 12, 26, 8, 0, 0}, 120);
  }
  // The clock and the open store are shared by the whole process. The store is closed here, before
  // the `folder` member that holds its file is destroyed.
  ~LocalNotificationsSchedulerTest() override {
    WallClock::useSystem();
    Preferences::close();
  }

  // The local time `hours` after the start, 10:00 local.
  static DateTime at(double hours) { return later(DateTime{2026, 12, 26, 10, 0, 0}, hours); }
  // The clock `hours` after the start.
  static void setNow(double hours) { WallClock::fix(later(DateTime{2026, 12, 26, 8, 0, 0}, hours), 120); }
  // Going through seconds carries over day and year ends and allows fractions: -1.0 / 3600 hours
  // is one second back.
  static DateTime later(const DateTime& t, double hours) {
    return DateTime::fromSecondsSinceUnixEpoch(t.secondsSinceUnixEpoch() + hours * kHour);
  }

  // A new run: the store closed and opened again over the same folder, a new World.
  LocalNotificationsScheduler& restart(std::unique_ptr<World>& run) {
    Preferences::close();
    Preferences::open(folder.path());
    run = std::make_unique<World>();
    return LocalNotificationsScheduler::of(*run);
  }

  const NotificationChannel channel{"vandoly_notif", "Vandoly Channel", NotificationImportance::Default,
                                    "Vandoly notifications"};
  testing::ServiceTestFolder folder;
  LocalNotificationsScheduler& notifications = LocalNotificationsScheduler::of(world);
};

TEST_F(LocalNotificationsSchedulerTest, TheCurrentServiceIsTheRunningWorldsScheduler) {
  EXPECT_EQ(&LocalNotifications::current(), static_cast<LocalNotifications*>(&notifications));
}

TEST_F(LocalNotificationsSchedulerTest, TheLifecycleSurvivesRestarts) {
  notifications.registerChannel(channel);
  int id = notifications.send({"Vandoly", "Make me move", at(24)}, "vandoly_notif");
  EXPECT_EQ(id, 1);
  EXPECT_EQ(notifications.status(id), NotificationStatus::Scheduled);

  std::unique_ptr<World> second;
  LocalNotificationsScheduler& secondRun = restart(second);
  ASSERT_EQ(secondRun.channels().size(), 1u);
  EXPECT_EQ(secondRun.channels()[0].name, "Vandoly Channel");
  // One second before the fire time it is still scheduled; at exactly the fire time it counts as
  // delivered.
  setNow(24 - 1.0 / 3600);
  EXPECT_EQ(secondRun.status(id), NotificationStatus::Scheduled);
  setNow(24);
  EXPECT_EQ(secondRun.status(id), NotificationStatus::Delivered);
  EXPECT_TRUE(log.contains("Local notification 1 delivered: \"Vandoly\" \"Make me move\""));

  // The delivery was kept: a later run sees it even with the clock set back.
  std::unique_ptr<World> third;
  LocalNotificationsScheduler& thirdRun = restart(third);
  // At the start time the notification would not be due, so Delivered can only come from the
  // stored state.
  setNow(0);
  EXPECT_EQ(thirdRun.status(id), NotificationStatus::Delivered);
  thirdRun.cancel(id);
  EXPECT_EQ(thirdRun.status(id), NotificationStatus::Unknown);
  // The list is empty after the cancel. An id worked out from the remaining notifications would be
  // 1 again, so the next id has to be stored on its own.
  int next = thirdRun.send({"Vandoly", "Feeling bored?", at(48)}, "vandoly_notif");

  std::unique_ptr<World> fourth;
  LocalNotificationsScheduler& fourthRun = restart(fourth);
  EXPECT_EQ(next, 2);  // ids are never reused
  EXPECT_EQ(fourthRun.status(id), NotificationStatus::Unknown);
  EXPECT_EQ(fourthRun.status(next), NotificationStatus::Scheduled);
  ASSERT_EQ(fourthRun.notifications().size(), 1u);
  EXPECT_EQ(fourthRun.notifications()[0].notification.text, "Feeling bored?");
  EXPECT_EQ(fourthRun.notifications()[0].notification.fireTime, at(48));
}

TEST_F(LocalNotificationsSchedulerTest, ACancelledScheduledNotificationIsNeverDelivered) {
  notifications.registerChannel(channel);
  int id = notifications.send({"Vandoly", "Make me move", at(1)}, "vandoly_notif");
  notifications.cancel(id);
  setNow(2);
  EXPECT_EQ(notifications.status(id), NotificationStatus::Unknown);
  EXPECT_FALSE(log.contains("delivered"));
}

TEST_F(LocalNotificationsSchedulerTest, AFireTimeAlreadyPassedIsDeliveredAtOnce) {
  notifications.registerChannel(channel);
  // The fire time is 09:59:59 local, one second before the fixed clock.
  int id = notifications.send({"Vandoly", "Now", at(-1.0 / 3600)}, "vandoly_notif");
  EXPECT_EQ(notifications.status(id), NotificationStatus::Delivered);
}

TEST_F(LocalNotificationsSchedulerTest, SendingOnAnUnregisteredChannelSchedulesNothing) {
  EXPECT_EQ(notifications.send({"Vandoly", "Make me move", at(1)}, "vandoly_notif"), -1);
  EXPECT_TRUE(notifications.notifications().empty());
  EXPECT_TRUE(log.contains(
      "Local notifications: no channel \"vandoly_notif\" is registered; \"Make me move\" is not scheduled"));
}

TEST_F(LocalNotificationsSchedulerTest, RegisteringAChannelAgainReplacesIt) {
  notifications.registerChannel(channel);
  notifications.registerChannel({"vandoly_notif", "Renamed", NotificationImportance::High, "Other"});
  ASSERT_EQ(notifications.channels().size(), 1u);
  EXPECT_EQ(notifications.channels()[0].name, "Renamed");
  EXPECT_EQ(notifications.channels()[0].importance, NotificationImportance::High);
}

TEST_F(LocalNotificationsSchedulerTest, UnknownIdsAreUnknownAndCancellingThemDoesNothing) {
  for (int id : {-1, 0, 7}) {
    EXPECT_EQ(notifications.status(id), NotificationStatus::Unknown);
    notifications.cancel(id);
  }
  // Neither asking for a status nor cancelling an id that is not there writes the state to the
  // store.
  EXPECT_FALSE(Preferences::hasKey(LocalNotificationsScheduler::storeKey));
}

TEST_F(LocalNotificationsSchedulerTest, AnUnreadableStoredStateIsLoggedAndStartsEmpty) {
  // The texts fail at different depths: not JSON at all, a next id of the wrong type, and a
  // channel without its other fields. In the last one the next id 3 is readable, yet the send
  // below gets 1, so a state is dropped whole and not used in part.
  for (const char* stored : {"not json", R"({"nextId": "one"})", R"({"nextId": 3, "channels": [{"id": 1}]})"}) {
    SCOPED_TRACE(stored);
    Preferences::setString(LocalNotificationsScheduler::storeKey, stored);
    // In the second and third rounds the channel registered in the round before is gone, so the
    // same scheduler has to notice that the stored text was replaced.
    EXPECT_TRUE(notifications.channels().empty());
    EXPECT_TRUE(log.contains("Local notifications: the stored state under \"engine.localNotifications\" cannot be read"));
    notifications.registerChannel(channel);
    EXPECT_EQ(notifications.send({"Vandoly", "Again", at(1)}, "vandoly_notif"), 1);
    // Without this the message of one round would satisfy the check in the next.
    log.clear();
  }
}

}  // namespace
}  // namespace engine
