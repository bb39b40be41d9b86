// The welcome-back gift, the rotating local notifications, the seasons, the
// once-only seasonal level and the notification emoji.
#include <gtest/gtest.h>

#include "engine/core/SceneQuery.h"
#include "engine/services/LocalNotificationsScheduler.h"
#include "engine/services/Localization.h"
#include "engine/services/WallClock.h"
#include "game/economy/ContextualNotification.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/SeasonalLevel.h"
#include "game/economy/SeasonalRewardModal.h"
#include "game/economy/SeasonalRewardModel.h"
#include "game/economy/SeasonalUtils.h"
#include "tests/game/economy/AdsFixture.h"

namespace vandoly::testing {
namespace {

using engine::DateTime;
using engine::LocalNotificationsScheduler;
using engine::Preferences;
using engine::WallClock;

// These tests drive the welcome-back model by moving a fixed wall clock and starting the game
// again, then look at the modal, the wallet, the stored preferences and the list of pending local
// notifications. Elapsed time is measured from one start to the next, so the order and spacing of
// the startAfter calls decide what each test sees. The later tests need no model: they check the
// season dates, the played mark of a seasonal level and the emoji tokens directly.
class SeasonalRewardTest : public AdsTest {
 protected:
  SeasonalRewardTest() {
    // Hours away are read from the wall clock, so it is fixed before anything starts; otherwise
    // the time of the test run would enter the measured gaps.
    WallClock::fix(DateTime{2026, 3, 1, 12});
    flags->welcomeBack = true;
    wallet = &addLiveAd<CurrencyManager>("Wallet", [](CurrencyManager&) {});
    model.modalTemplate = sampleTemplate<SeasonalRewardModal>("UI/SeasonalRewardModal");
    model.welcomeBackPersistenceKey = "welcomeBackShown";
    // The order matters: the manager runs its first frame with no model, so it cannot make a start
    // of its own. The first start counted is then the one a test makes through startAfter.
    stepFrames(1);  // the game manager's own start, before it has the model
    manager->seasonalModel = &model;
  }
  // The wall clock is shared by the whole process, so it is handed back here or later tests would
  // stay in March 2026.
  ~SeasonalRewardTest() override { WallClock::useSystem(); }

  // One start of the game, `hoursLater` after the last, and the 10 s to its notification.
  void startAfter(double hoursLater) {
    // The clock moves before the initialization, so that start measures the new gap. The extra 0.1
    // s below carries the stepping just past the notification delay.
    WallClock::advance(hoursLater * 3600.0);
    model.interceptInitialization();
    stepFrames(1);
    stepSeconds(SeasonalRewardModel::kNotificationDelaySeconds + 0.1f);
  }
  SeasonalRewardModal* modal() const { return engine::findObjectOfType<SeasonalRewardModal>(); }
  // The list is returned by value, so a test calls this again after each start to see the
  // replacement.
  std::vector<LocalNotificationsScheduler::Kept> pending() {
    return LocalNotificationsScheduler::of(world).notifications();
  }

  SeasonalRewardModel model;
  CurrencyManager* wallet = nullptr;
};

// The gap runs from the previous start and not from the first: 0, 5 and 6 hours measure 0, 5 and
// 6, not 11. Only the last is above the limit of five.
TEST_F(SeasonalRewardTest, TheModalShowsOnceAfterMoreThanFiveHoursAndItsTapGivesTwoHundredGems) {
  startAfter(0);
  EXPECT_EQ(model.hoursSinceLastLaunch, 0) << "a first start measures nothing";
  EXPECT_EQ(modal(), nullptr);
  startAfter(5);
  EXPECT_EQ(model.hoursSinceLastLaunch, 5);
  EXPECT_EQ(modal(), nullptr) << "exactly 5 hours is not more than 5";
  startAfter(6);
  ASSERT_NE(modal(), nullptr);
  EXPECT_FALSE(model.wasWelcomeBackShown()) << "stored with the gems, at the tap";
  modal()->handlePlayClick();
  // A second payment would make the wallet 400, so the 200 below shows that the repeated tap is
  // ignored.
  modal()->handlePlayClick();  // one click only
  EXPECT_EQ(wallet->count, 200);
  EXPECT_TRUE(model.wasWelcomeBackShown());
  stepSeconds(SeasonalRewardModal::kCloseDelay + UIManager::kHideDuration + 0.1f);
  EXPECT_EQ(modal(), nullptr);
  startAfter(30);
  EXPECT_EQ(modal(), nullptr) << "once per key";
}

// Eight hours is long enough for the gift, so the missing template is the only thing in its way.
// The mark stays unset, which leaves the gift available to a later start.
TEST_F(SeasonalRewardTest, WithoutAModalTemplateTheGiftIsNotMarkedGiven) {
  model.modalTemplate = nullptr;
  startAfter(0);
  startAfter(8);
  EXPECT_FALSE(model.wasWelcomeBackShown());
  EXPECT_TRUE(log.contains("no welcome-back modal template"));
}

// The missing last-open key matters as much as the missing modal: with the feature off, no start
// leaves a time from which a later one could measure.
TEST_F(SeasonalRewardTest, WithTheFeatureOffNothingIsMeasuredShownOrScheduled) {
  flags->welcomeBack = false;
  startAfter(0);
  startAfter(30);
  EXPECT_FALSE(Preferences::hasKey(SeasonalRewardModel::CONFIG_LAST_OPEN_MILLIS));
  EXPECT_EQ(modal(), nullptr);
  EXPECT_TRUE(pending().empty());
}

// The issued count picks both text and delay: 0 gives 24 hours, 1 gives 48 and 4 gives 120. It
// grows when the pending notification has been delivered or the player was away long enough, and
// scheduling ends at five.
TEST_F(SeasonalRewardTest, EachStartReplacesThePendingNotificationCountingDeliveredOnesAndLongAbsences) {
  startAfter(0);
  ASSERT_EQ(pending().size(), 1u);
  EXPECT_EQ(pending()[0].notification.title, "Vandoly");
  EXPECT_EQ(pending()[0].notification.text, "I can't move 😞 Let's move together 😘");
  EXPECT_EQ(pending()[0].channelId, "vandoly_notif");
  EXPECT_EQ(model.scheduledDelayBeforeNotification, 24);
  const auto channels = LocalNotificationsScheduler::of(world).channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].name, "Vandoly Channel");
  EXPECT_EQ(channels[0].importance, engine::NotificationImportance::Default);
  EXPECT_EQ(channels[0].description, "Vandoly notifications");

  startAfter(2);  // still scheduled, a short absence: not counted
  EXPECT_EQ(model.getIssuedNotificationCount(), 0);
  ASSERT_EQ(pending().size(), 1u) << "the previous one was cancelled";
  EXPECT_EQ(pending()[0].notification.text, "I can't move 😞 Let's move together 😘");

  startAfter(25);  // delivered
  EXPECT_EQ(model.getIssuedNotificationCount(), 1);
  ASSERT_EQ(pending().size(), 1u);
  EXPECT_EQ(pending()[0].notification.text, "Feeling bored?  👀");
  EXPECT_EQ(model.scheduledDelayBeforeNotification, 48);
  const double fireIn = pending()[0].notification.fireTime.secondsSince(WallClock::localNow());
  EXPECT_NEAR(fireIn, 48 * 3600.0, 1.0);

  // The pending notification was due after 48 hours, so at 21 it is still waiting and only the
  // length of the absence raises the count from 1 to 2.
  startAfter(21);  // not delivered yet, but 20 hours away count
  EXPECT_EQ(model.getIssuedNotificationCount(), 2);
  EXPECT_EQ(pending()[0].notification.text, "Make me move 🥰");
  startAfter(80);
  startAfter(100);
  EXPECT_EQ(model.getIssuedNotificationCount(), 4);
  EXPECT_EQ(pending()[0].notification.text, "Vandoly ❤️");
  EXPECT_EQ(model.scheduledDelayBeforeNotification, 120);
  startAfter(130);
  EXPECT_EQ(model.getIssuedNotificationCount(), 5);
  EXPECT_TRUE(pending().empty()) << "none after five";
  EXPECT_EQ(model.getCurrentNotificationId(), -1);
  // Seven starts were made, but the last one scheduled nothing, so six attempts are counted.
  EXPECT_EQ(model.getAttemptCount(), 6);
}

// The notification was due after 24 hours and the second start comes after 30, yet the issued
// count stays 0. In another locale the start therefore skips the counting as well as the
// cancelling and scheduling.
TEST_F(SeasonalRewardTest, OutsideEnglishNoNotificationIsScheduledAndThePendingOneStays) {
  startAfter(0);
  const int id = model.getCurrentNotificationId();
  ASSERT_GE(id, 0);
  ASSERT_TRUE(engine::Localization::current().selectLocale("fr"));
  startAfter(30);
  EXPECT_EQ(model.getCurrentNotificationId(), id);
  EXPECT_EQ(model.getIssuedNotificationCount(), 0);
}

// Six minutes are read as 6 hours, which is above the limit of five, so the modal shows. The first
// delay of 24 shrinks the same way, to 24 * 60 = 1440 seconds.
TEST_F(SeasonalRewardTest, EmulationTurnsHoursIntoMinutes) {
  flags->emulateDelaySinceLaunch = true;
  startAfter(0);
  startAfter(6.0 / 60.0);  // six minutes
  EXPECT_EQ(model.hoursSinceLastLaunch, 6);
  EXPECT_NE(modal(), nullptr);
  EXPECT_TRUE(log.contains("Elapsed minutes: "));
  const double fireIn = pending()[0].notification.fireTime.secondsSince(WallClock::localNow());
  EXPECT_NEAR(fireIn, 24 * 60.0, 1.0);
}

TEST(SeasonalUtilsTest, HalloweenRunsFromTheTwentyFirstOfOctoberToTheFirstOfNovemberInclusive) {
  struct Case {
    DateTime utc;
    bool within;
  };
  // The cases stand close to both edges: the last second of 20 October is out and midnight of the
  // 21st is in, while midnight of 1 November is in and one minute later is out.
  const Case cases[] = {
      {{2026, 10, 20, 23, 59, 59}, false}, {{2026, 10, 21}, true},          {{2026, 10, 31, 23, 59}, true},
      {{2026, 11, 1}, true},               {{2026, 11, 1, 0, 1}, false},    {{2026, 3, 1}, false},
  };
  for (const Case& c : cases) {
    WallClock::fix(c.utc, 120);  // the local offset plays no part
    EXPECT_EQ(SeasonalUtils::isWithinSeason(SeasonalUtils::Season::Halloween), c.within)
        << c.utc.month << "-" << c.utc.day << " " << c.utc.hour << ":" << c.utc.minute;
    EXPECT_TRUE(SeasonalUtils::isWithinSeason(SeasonalUtils::Season::Regular));
  }
  // The expected start is 29 October, four days after the fixed clock, and not the 21st at which
  // the check above turns true.
  WallClock::fix(DateTime{2026, 10, 25});
  EXPECT_EQ(SeasonalUtils::getSeasonStartDate(SeasonalUtils::Season::Halloween, true), (DateTime{2026, 10, 29}));
  // This test has no fixture to restore the shared clock, so it does so itself.
  WallClock::useSystem();
}

class SeasonalLevelTest : public AdsTest {};

// The log is checked before and after the empty key, which ties the message to that call alone.
// The empty key still reads as played afterwards, so the log is what tells a caller of the
// mistake.
TEST_F(SeasonalLevelTest, ASeasonalLevelIsPlayedOnceAndAnEmptyKeyIsLogged) {
  EXPECT_FALSE(SeasonalLevel::wasPlayed("halloween2026"));
  SeasonalLevel::markAsPlayed("halloween2026");
  EXPECT_TRUE(SeasonalLevel::wasPlayed("halloween2026"));
  EXPECT_FALSE(log.contains("Seasonal level persistence key is empty!"));
  SeasonalLevel::markAsPlayed("");
  EXPECT_TRUE(log.contains("Seasonal level persistence key is empty!"));
  EXPECT_TRUE(SeasonalLevel::wasPlayed(""));
}

TEST(ContextualNotificationTest, TokensBecomeTheirEmojiAndUnknownOnesDisappearWithAnError) {
  engine::LogCapture log;
  struct Case {
    const char* text;
    const char* expected;
  };
  // A token ends at a space, at the next # or at the end of the text. Punctuation belongs to it,
  // so "#fight!" is looked up as "fight!" and not found, and the space before it stays.
  const Case cases[] = {
      {"#smile see you #heart", "😊 see you ❤️"},
      {"#dog#cat", "🐕🐈"},
      {"no tokens", "no tokens"},
      {"run #fight!", "run "},
      {"#", ""},
  };
  for (const Case& c : cases) {
    ContextualNotification notification;
    notification.text = c.text;
    EXPECT_EQ(notification.getTextWithEmojis(), c.expected) << c.text;
  }
  EXPECT_TRUE(log.contains("ERROR! Smiley not found! fight! Notification: run #fight!"));
  EXPECT_EQ(ContextualNotification::emojiNameMap().size(), 40u);
}

}  // namespace
}  // namespace vandoly::testing
