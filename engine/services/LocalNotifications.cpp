/*
 * Supplies the printable status names and ties the notification interface to the scheduler of the
 * running World.
 */
#include "engine/services/LocalNotifications.h"


#include "engine/services/LocalNotificationsScheduler.h"

namespace engine {

const char* notificationStatusName(NotificationStatus status) {
  switch (status) {
    case NotificationStatus::Unavailable: return "Unavailable";
    case NotificationStatus::Unknown: return "Unknown";
    case NotificationStatus::Scheduled: return "Scheduled";
    case NotificationStatus::Delivered: return "Delivered";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "?";
}

LocalNotifications& LocalNotifications::current() {
  return LocalNotificationsScheduler::of(World::running("LocalNotifications"));
}

}  // namespace engine
