/*
 * Keeps channels and notifications as one JSON text in the preference store and holds no copy
 * between calls. Each operation loads a State, works on it and writes it back if it changed. No
 * timer runs: a due notification turns Delivered when send, status or notifications next compares
 * fire times with the wall clock.
 */
#include "engine/services/LocalNotificationsScheduler.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Rounds to the nearest millisecond, so 1.2346 s becomes 1235. Whole numbers are what the store
// holds and what due times are compared by.
long long toMilliseconds(const DateTime& t) { return std::llround(t.secondsSinceUnixEpoch() * 1000.0); }
DateTime fromMilliseconds(long long ms) { return DateTime::fromSecondsSinceUnixEpoch(static_cast<double>(ms) / 1000.0); }

}  // namespace

// The working copy of one call. Changes to it are lost unless store() follows.
struct LocalNotificationsScheduler::State {
  int nextId = 1;
  std::vector<NotificationChannel> channels;
  std::vector<Kept> notifications;

  // Points into the vector, so adding or erasing a channel can invalidate the result; null when
  // the id is absent.
  NotificationChannel* findChannel(const std::string& id) {
    auto it = std::find_if(channels.begin(), channels.end(), [&](const NotificationChannel& c) { return c.id == id; });
    return it == channels.end() ? nullptr : &*it;
  }
  Kept* find(int id) {
    auto it = std::find_if(notifications.begin(), notifications.end(), [&](const Kept& k) { return k.id == id; });
    return it == notifications.end() ? nullptr : &*it;
  }
};

LocalNotificationsScheduler::State LocalNotificationsScheduler::load() const {
  State state;
  PreferenceStore& prefs = Preferences::store();
  // Nothing stored yet is the normal first run: an empty state with ids starting at 1, and no
  // error logged.
  if (!prefs.hasKey(storeKey)) return state;
  // at() throws on a missing field and get() on a wrong type, so incomplete data ends in the same
  // handler as malformed text.
  try {
    Json j = Json::parse(prefs.getString(storeKey));
    state.nextId = j.at("nextId").get<int>();
    for (const Json& c : j.at("channels"))
      state.channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                static_cast<NotificationImportance>(c.at("importance").get<int>()),
                                c.at("description").get<std::string>()});
    for (const Json& n : j.at("notifications")) {
      Kept kept;
      kept.id = n.at("id").get<int>();
      kept.channelId = n.at("channel").get<std::string>();
      kept.notification = {n.at("title").get<std::string>(), n.at("text").get<std::string>(),
                           fromMilliseconds(n.at("fireTimeLocalMs").get<long long>())};
      kept.status = n.at("delivered").get<bool>() ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
      state.notifications.push_back(std::move(kept));
    }
  } catch (const Json::exception& e) {
    Log::error(std::string("Local notifications: the stored state under \"") + storeKey +
               "\" cannot be read (" + e.what() + "); starting with no channels and no notifications");
    // A new State, not the one being filled: channels read before the bad entry are dropped too.
    // The stored text itself stays until the next store().
    return State{};
  }
  return state;
}

void LocalNotificationsScheduler::store(const State& state) const {
  Json channels = Json::array();
  for (const NotificationChannel& c : state.channels)
    channels.push_back(
        {{"id", c.id}, {"name", c.name}, {"importance", static_cast<int>(c.importance)}, {"description", c.description}});
  Json notifications = Json::array();
  for (const Kept& k : state.notifications)
    notifications.push_back({{"id", k.id},
                             {"channel", k.channelId},
                             {"title", k.notification.title},
                             {"text", k.notification.text},
                             {"fireTimeLocalMs", toMilliseconds(k.notification.fireTime)},
                             {"delivered", k.status == NotificationStatus::Delivered}});
  Json j = {{"nextId", state.nextId}, {"channels", channels}, {"notifications", notifications}};
  PreferenceStore& prefs = Preferences::store();
  prefs.setString(storeKey, j.dump());
  // Flushes on each write, so a change is not left waiting for a later save.
  prefs.save();
}

// Changes only the State in memory. The caller must store it when this returns true, or the next
// load would find the same notifications still scheduled and log their delivery again.
bool LocalNotificationsScheduler::deliverDue(State& state) {
  long long now = toMilliseconds(WallClock::localNow());
  bool changed = false;
  for (Kept& k : state.notifications) {
    // A fire time equal to now counts as reached. Delivered entries are skipped, which keeps the
    // log to one line for each notification.
    if (k.status != NotificationStatus::Scheduled || toMilliseconds(k.notification.fireTime) > now) continue;
    k.status = NotificationStatus::Delivered;
    changed = true;
    Log::info("Local notification " + std::to_string(k.id) + " delivered: \"" + k.notification.title + "\" \"" +
              k.notification.text + "\"");
  }
  return changed;
}

void LocalNotificationsScheduler::registerChannel(const NotificationChannel& channel) {
  State state = load();
  // Overwriting in place keeps ids unique and the channel's position in the list. Notifications
  // hold only the channel id, so those already sent are unaffected.
  if (NotificationChannel* registered = state.findChannel(channel.id)) *registered = channel;
  else state.channels.push_back(channel);
  Log::info("Local notifications: channel \"" + channel.id + "\" registered (\"" + channel.name + "\", importance " +
            std::to_string(static_cast<int>(channel.importance)) + ")");
  store(state);
}

int LocalNotificationsScheduler::send(const LocalNotification& notification, const std::string& channelId) {
  State state = load();
  // Returns before an id is taken or anything is written, so a refused send leaves the stored
  // state as it was.
  if (!state.findChannel(channelId)) {
    Log::error("Local notifications: no channel \"" + channelId + "\" is registered; \"" + notification.text +
               "\" is not scheduled");
    return -1;
  }
  // The counter is stored with the list and cancelling does not lower it: after sending 1 and 2
  // and cancelling 2, the next id is 3.
  int id = state.nextId++;
  state.notifications.push_back({id, channelId, notification, NotificationStatus::Scheduled});
  // The delay is in whole seconds, truncated towards zero: 1999 ms prints as 1, and a fire time
  // 2500 ms in the past as -2.
  Log::info("Local notification " + std::to_string(id) + " scheduled on \"" + channelId + "\": \"" +
            notification.title + "\" \"" + notification.text + "\" in " +
            std::to_string((toMilliseconds(notification.fireTime) - toMilliseconds(WallClock::localNow())) / 1000) +
            " s");
  // A fire time already reached is delivered here, so the new notification is first stored as
  // Delivered and its status needs no later call.
  deliverDue(state);
  store(state);
  return id;
}

NotificationStatus LocalNotificationsScheduler::status(int id) {
  State state = load();
  // Written only when a delivery happened, so polling the status does not rewrite the store each
  // time.
  if (deliverDue(state)) store(state);
  const Kept* kept = state.find(id);
  return kept ? kept->status : NotificationStatus::Unknown;
}

void LocalNotificationsScheduler::cancel(int id) {
  State state = load();
  // Erases by id whatever the status, scheduled or delivered. Due times are not checked first, so
  // one that is due but not yet noticed goes without a delivery line.
  auto removed = std::erase_if(state.notifications, [&](const Kept& k) { return k.id == id; });
  if (removed == 0) {
    Log::info("Local notifications: cancel " + std::to_string(id) + " (no such notification)");
    return;
  }
  Log::info("Local notification " + std::to_string(id) + " cancelled");
  store(state);
}

// Channels do not depend on the clock, so no delivery check is needed and the call can stay const.
std::vector<NotificationChannel> LocalNotificationsScheduler::channels() const { return load().channels; }

std::vector<LocalNotificationsScheduler::Kept> LocalNotificationsScheduler::notifications() {
  State state = load();
  if (deliverDue(state)) store(state);
  return state.notifications;
}

}  // namespace engine
