#include "engine/services/LocalNotifications.h"

#include <stdexcept>

#include "engine/services/LocalNotificationsScheduler.h"

namespace engine {

const char* notificationStatusName(NotificationStatus status) {
  switch (status) {
    case NotificationStatus::Unavailable: return "Unavailable";
    case NotificationStatus::Unknown: return "Unknown";
    case NotificationStatus::Scheduled: return "Scheduled";
    case NotificationStatus::Delivered: return "Delivered";
  }
  return "?";
}

LocalNotifications& LocalNotifications::current() {
  World* world = World::current();
  if (!world) throw std::logic_error("LocalNotifications: no World is running");
  return LocalNotificationsScheduler::of(*world);
}

}  // namespace engine
