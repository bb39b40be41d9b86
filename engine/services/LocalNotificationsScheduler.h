#pragma once
// Local notifications on this machine. Channels and notifications live in the
// preference store (Preferences::store(), one string key, flushed on every
// change), so a new World or a new store over the same folder sees them: the
// notification lifecycle survives a restart. Nothing is shown; a notification
// counts as delivered once the wall clock has reached its fire time, which is
// logged the first time it is seen ("Local notification 3 delivered"). The
// clock is WallClock::localNow(), which tests fix and advance.
//
// Stored form (key "engine.localNotifications"):
//   { "nextId": 3,
//     "channels": [ { "id": "vandoly_notif", "name": "...", "importance": 3, "description": "..." } ],
//     "notifications": [ { "id": 2, "channel": "vandoly_notif", "title": "...", "text": "...",
//                          "fireTimeLocalMs": 1767225600000, "delivered": false } ] }
// (fireTimeLocalMs: the local fire time as milliseconds of the calendar from 1970-01-01.)
// A stored value that cannot be read is logged and replaced by an empty state.
// Every call reads the store: cheap for the few calls a run makes, and never
// stale when the store is reopened.
#include <vector>

#include "engine/runtime/World.h"
#include "engine/services/LocalNotifications.h"

namespace engine {

class LocalNotificationsScheduler : public LocalNotifications, public WorldSystem {
 public:
  struct Kept {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
    NotificationStatus status = NotificationStatus::Scheduled;
  };

  static constexpr const char* storeKey = "engine.localNotifications";

  explicit LocalNotificationsScheduler(World&) {}
  static LocalNotificationsScheduler& of(World& world) { return world.system<LocalNotificationsScheduler>(); }

  void registerChannel(const NotificationChannel& channel) override;
  int send(const LocalNotification& notification, const std::string& channelId) override;
  NotificationStatus status(int id) override;
  void cancel(int id) override;

  // Bookkeeping: every registered channel and every notification still kept.
  std::vector<NotificationChannel> channels() const;
  std::vector<Kept> notifications();

 private:
  struct State;
  State load() const;
  void store(const State& state) const;
  // Marks (and logs) what the clock has reached; true when anything changed.
  static bool deliverDue(State& state);
};

}  // namespace engine
