#pragma once
// The calendar clock, local and UTC, for what the game measures in days and
// hours (time since an epoch, whether a date has passed). Injectable: tests
// and tools fix the instant and the local offset, then move it on.
//
//   engine::WallClock::fix(engine::DateTime{2020, 1, 2}, 60);   // UTC instant, local = UTC + 60 min
//   engine::WallClock::advance(3600.0);                          // one hour later
//   engine::WallClock::useSystem();                              // the machine's clock again
//
// The frame loop's clocks (engine/runtime/Time.h) are another matter: they
// run in frames and never read this one.
#include <cstdint>

namespace engine {

// A calendar date and time of day, without a zone.
struct DateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Seconds from 1970-01-01 00:00 of the same calendar (negative before).
  double secondsSinceUnixEpoch() const;
  static DateTime fromSecondsSinceUnixEpoch(double seconds);
  // Seconds from `earlier` to this.
  double secondsSince(const DateTime& earlier) const {
    return secondsSinceUnixEpoch() - earlier.secondsSinceUnixEpoch();
  }
  bool operator==(const DateTime&) const = default;
};

class WallClock {
 public:
  // Now, in UTC and in local time.
  static DateTime utcNow();
  static DateTime localNow();
  // Seconds since 1970-01-01 00:00 UTC.
  static double unixSeconds();
  // Local time minus UTC, in minutes, now.
  static int utcOffsetMinutes();

  // From now on the clock stands at `utc` with local = UTC + offset, until
  // advanced or set back to the system.
  static void fix(const DateTime& utc, int utcOffsetMinutes = 0);
  static void advance(double seconds);
  static void useSystem();
  static bool isFixed();
};

}  // namespace engine
