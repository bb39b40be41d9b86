#pragma once
// The phone's local notifications: a channel, notifications with a title, a
// text and a fire time, their status and cancellation. The game reaches them
// as `LocalNotifications::current()`; on this machine that is the
// LocalNotificationsScheduler of the running World, which keeps them in the
// preference store so they survive a restart (LocalNotificationsScheduler.h).
//
//   auto& notifications = engine::LocalNotifications::current();
//   notifications.registerChannel({"vandoly_notif", "Vandoly Channel", engine::NotificationImportance::Default,
//                                  "Vandoly notifications"});
//   engine::DateTime fire = engine::DateTime::fromSecondsSinceUnixEpoch(
//       engine::WallClock::localNow().secondsSinceUnixEpoch() + 24 * 3600.0);
//   int id = notifications.send({"Vandoly", "Make me move", fire}, "vandoly_notif");
//   if (notifications.status(id) == engine::NotificationStatus::Delivered) ...
//   notifications.cancel(id);
#include <string>

#include "engine/services/WallClock.h"

namespace engine {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;
};

struct LocalNotification {
  std::string title;
  std::string text;
  // Local time of the device, as the phone's notification service takes it.
  DateTime fireTime;
};

// Unavailable: the device cannot tell. Unknown: no such notification (never
// sent, cancelled or dismissed). Scheduled: waiting for its fire time.
// Delivered: shown to the player.
enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

const char* notificationStatusName(NotificationStatus status);

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // The service of the running World; throws std::logic_error when no World runs.
  static LocalNotifications& current();

  // Registering an id again replaces that channel's name, importance and description.
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  // The new notification's id (1 and up, never reused), or -1 when no channel
  // `channelId` is registered (logged; nothing is scheduled).
  virtual int send(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual NotificationStatus status(int id) = 0;
  // Unschedules it, or removes it from view when delivered; unknown ids are ignored.
  virtual void cancel(int id) = 0;
};

}  // namespace engine
