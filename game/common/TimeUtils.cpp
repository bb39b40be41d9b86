/*
 * Measures the engine's wall clock against fixed dates: the day test uses universal time, while
 * the two epoch counters use local time, so their results are not interchangeable.
 */
#include "game/common/TimeUtils.h"

#include "engine/services/WallClock.h"

namespace vandoly {

using engine::DateTime;
using engine::WallClock;

bool TimeUtils::isBeforeDay(int year, int month, int day) {
  return WallClock::utcNow().secondsSince(DateTime{year, month, day}) < 0.0;
}

double TimeUtils::getEpochHours() {
  double seconds = WallClock::localNow().secondsSince(DateTime{2001, 1, 1});
  // The hook may be unset, and calling an empty std::function throws, so it is tested first. 7200
  // seconds give 2, or 120 with the switch on.
  if (minutesCountAsHours && minutesCountAsHours()) return seconds / 60.0;
  return seconds / 3600.0;
}

double TimeUtils::getEpochSeconds() { return WallClock::localNow().secondsSince(DateTime{2020, 1, 1}); }

}  // namespace vandoly
