/*
 * Turns the time since the last start into a welcome-back modal and at most one pending
 * notification. interceptInitialization measures the absence once and hands the hours on to a
 * delayed routine, which settles the previous notification before it schedules the next. What must
 * survive between starts, namely the time stamp, the notification id and the issued count, lives
 * in the preferences.
 */
#include "game/economy/SeasonalRewardModel.h"

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Localization.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/WallClock.h"
#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/economy/SeasonalRewardModal.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly {

using engine::Log;
using engine::Preferences;

namespace {

constexpr const char* kChannelId = "vandoly_notif";
constexpr const char* kTitle = "Vandoly";

bool emulatesDelay() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return flags && flags->emulateDelaySinceLaunch;
}

engine::Routine waitOneFrame() { co_await engine::nextFrame(); }

// The match is exact: a regional name such as "en-GB" does not count, nor does a missing locale.
bool isEnglish() {
  const engine::Locale* locale = engine::Localization::current().selectedLocale();
  return locale && locale->cultureName == "en";
}

}  // namespace

bool SeasonalRewardModel::interceptInitialization() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  if (!flags || !flags->welcomeBack) return false;
  const int hours = getHoursSinceLastLaunch();
  hoursSinceLastLaunch = hours;
  if (hours > kHoursBeforeWelcomeBack) tryShowRegularWelcomeBackModal();
  // The model is an asset, so its routine runs on the game manager; without one no notification is
  // scheduled.
  if (GameManager* manager = GameManager::Instance.get()) manager->startRoutine(doEvaluateSeasonalNotification(hours));
  return false;
}

// Reading also moves the stamp, so call it once per start and pass the result on; a second call
// right after gives about 0. The stamp is cut to a whole hour: a start at 100.9 stores 100, and
// one at 106.1 then gives 6, the first value above the limit of 5. On the first start the default
// is the current stamp, which gives 0.
int SeasonalRewardModel::getHoursSinceLastLaunch() {
  const double now = getEpochHours();
  const int stamp = static_cast<int>(now);
  const int last = Preferences::getInt(CONFIG_LAST_OPEN_MILLIS, stamp);
  Preferences::setInt(CONFIG_LAST_OPEN_MILLIS, stamp);
  Preferences::save();
  return static_cast<int>(now - last);
}

double SeasonalRewardModel::getEpochHours() const {
  const double value = TimeUtils::getEpochHours();
  Log::info((emulatesDelay() ? "Elapsed minutes: " : "Elapsed hours: ") + StringUtils::numberText(static_cast<float>(value)));
  return value;
}

bool SeasonalRewardModel::tryShowRegularWelcomeBackModal() {
  if (wasWelcomeBackShown()) return false;
  // The flag is stored with the gems, at the tap: a run that ends before it
  // shows the gift again rather than losing it.
  if (!modalTemplate) {
    Log::warning("SeasonalRewardModel: no welcome-back modal template to show");
    return false;
  }
  engine::instantiate(*modalTemplate);
  return false;
}

// A run that ends within the 10 s leaves the pending notification and the count untouched.
engine::Routine SeasonalRewardModel::doEvaluateSeasonalNotification(int hours) {
  co_await engine::nextFrame();
  co_await engine::waitSeconds(kNotificationDelaySeconds);
  if (isEnglish()) issueNotification(hours);
}

void SeasonalRewardModel::issueNotification(int hours) {
  if (!PersistenceUtils::getBool(CONFIG_NOTIFICATION_INITIALIZED, false)) {
    PersistenceUtils::setBool(CONFIG_NOTIFICATION_INITIALIZED, true);
    engine::LocalNotifications::current().registerChannel(
        {kChannelId, "Vandoly Channel", engine::NotificationImportance::Default, "Vandoly notifications"});
  }
  // This has to come first, because the scheduling below reads the count that it may raise. A
  // count of 2 picks the third text; a count of 5 schedules nothing.
  const int count = clearNotification(hours);
  if (count < static_cast<int>(notificationMessages.size()))
    issueNotification(notificationMessages[static_cast<size_t>(count) % notificationMessages.size()]);
}

// A start raises the count by one at most, even when the absence was long and the notification was
// delivered too: 30 hours and a delivery take 1 to 2, not 3. An id of -1 stands for no pending
// notification.
int SeasonalRewardModel::clearNotification(int hours) {
  const int id = Preferences::getInt(CONFIG_NOTIFICATION_ID, -1);
  bool counted = hours >= kHoursThatCountANotification;
  if (id >= 0) {
    Preferences::setInt(CONFIG_NOTIFICATION_ID, -1);
    Preferences::save();
    engine::LocalNotifications& notifications = engine::LocalNotifications::current();
    // The status is read before the cancel, which could change it.
    const bool delivered = notifications.status(id) == engine::NotificationStatus::Delivered;
    notifications.cancel(id);
    counted = counted || delivered;
  }
  int count = Preferences::getInt(CONFIG_ISSUED_NOTIFICATION_COUNT, 0);
  if (counted) {
    Preferences::setInt(CONFIG_ISSUED_NOTIFICATION_COUNT, ++count);
    Preferences::save();
  }
  return count;
}

// A count of 0 gives 24 hours, or 86400 s, and a count of 2 gives 24 × 2 + 24 = 72 hours. In
// emulation the same 24 become minutes, 1440 s.
void SeasonalRewardModel::issueNotification(const std::string& message) {
  const int delay = kHoursPerNotificationStep * Preferences::getInt(CONFIG_ISSUED_NOTIFICATION_COUNT, 0) +
                    kHoursPerNotificationStep;
  scheduledDelayBeforeNotification = delay;
  const double delaySeconds = delay * (emulatesDelay() ? 60.0 : 3600.0);
  const engine::DateTime fire = engine::DateTime::fromSecondsSinceUnixEpoch(
      engine::WallClock::localNow().secondsSinceUnixEpoch() + delaySeconds);
  const int id = engine::LocalNotifications::current().send({kTitle, message, fire}, kChannelId);
  // The id is kept so that the next start can look up this notification and cancel it.
  Preferences::batch([id] {
    Preferences::setInt(CONFIG_NOTIFICATION_ID, id);
    Preferences::setInt(CONFIG_ATTEMP_COUNT, Preferences::getInt(CONFIG_ATTEMP_COUNT, 0) + 1);
  });
  Preferences::save();
}

int SeasonalRewardModel::getIssuedNotificationCount() const {
  return Preferences::getInt(CONFIG_ISSUED_NOTIFICATION_COUNT, 0);
}
int SeasonalRewardModel::getCurrentNotificationId() const { return Preferences::getInt(CONFIG_NOTIFICATION_ID, -1); }
int SeasonalRewardModel::getAttemptCount() const { return Preferences::getInt(CONFIG_ATTEMP_COUNT, 0); }

// Passing 0 hours means that only a delivered notification can raise the count here.
engine::Routine SeasonalRewardModel::doClearNotification() {
  co_await engine::nextFrame();
  clearNotification(0);
}

bool SeasonalRewardModel::wasWelcomeBackShown() const {
  return PersistenceUtils::getBool(welcomeBackPersistenceKey, false);
}

void SeasonalRewardModel::handleWelcomeBackShown() {
  PersistenceUtils::setBool(welcomeBackPersistenceKey, true);
  Preferences::save();
}

void SeasonalRewardModel::requestAuthorization(float) {
  GameManager* manager = GameManager::Instance.get();
  if (!manager) return;
  manager->startRoutine(waitOneFrame());
}

}  // namespace vandoly
