/*
 * Serves calendar time from the system clock or from one fixed instant shared by the whole
 * process, and converts between date fields and seconds. The WallClock queries look at fixed()
 * first and ask the system only when it is off. DateTime does its own calendar arithmetic through
 * daysFromCivil and civilFromDays, which are inverses, so no time zone enters the conversion.
 */
#include "engine/services/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

struct Fixed {
  bool on = false;
  double unixSeconds = 0.0;
  int offsetMinutes = 0;
};

Fixed& fixed() {
  static Fixed f;
  return f;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, in
// 400-year eras so negative years work too.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
  // 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365, so the last day of a leap year does not spill
  // into the next.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

double systemUnixSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int systemOffsetMinutes(double unixSeconds) {
  // floor, not truncation, keeps fractional times before 1970 in the right second.
  std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

double DateTime::secondsSinceUnixEpoch() const {
  // Months outside 1..12 roll into the year, so the arithmetic stays sound.
  int y = year + (month - 1) / 12;
  // % keeps the sign, so month 0 of 2020 gives m = -1, corrected below to December 2019.
  int m = (month - 1) % 12;
  if (m < 0) {
    m += 12;
    --y;
  }
  double days = static_cast<double>(daysFromCivil(y, static_cast<unsigned>(m + 1), 1)) + (day - 1);
  return days * 86400.0 + hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
}

DateTime DateTime::fromSecondsSinceUnixEpoch(double seconds) {
  // Rounds to whole milliseconds first, so floating-point error cannot turn a .999 up or down in
  // the fields.
  double wholeMs = std::floor(seconds * 1000.0 + 0.5);
  auto ms = static_cast<std::int64_t>(wholeMs);
  // Division rounds down for negative times too: -1 ms gives day -1 and inDay 86399999, which is
  // 1969-12-31 23:59:59.999.
  std::int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  std::int64_t inDay = ms - days * 86400000;
  DateTime out;
  civilFromDays(days, out.year, out.month, out.day);
  out.hour = static_cast<int>(inDay / 3600000);
  out.minute = static_cast<int>(inDay / 60000 % 60);
  out.second = static_cast<int>(inDay / 1000 % 60);
  out.millisecond = static_cast<int>(inDay % 1000);
  return out;
}

double WallClock::unixSeconds() { return fixed().on ? fixed().unixSeconds : systemUnixSeconds(); }

int WallClock::utcOffsetMinutes() {
  return fixed().on ? fixed().offsetMinutes : systemOffsetMinutes(systemUnixSeconds());
}

DateTime WallClock::utcNow() { return DateTime::fromSecondsSinceUnixEpoch(unixSeconds()); }

DateTime WallClock::localNow() {
  // One reading serves both the date and the offset, so they agree even around a daylight-saving
  // change.
  double now = unixSeconds();
  int offset = fixed().on ? fixed().offsetMinutes : systemOffsetMinutes(now);
  return DateTime::fromSecondsSinceUnixEpoch(now + offset * 60.0);
}

void WallClock::fix(const DateTime& utc, int utcOffsetMinutes) {
  fixed() = Fixed{true, utc.secondsSinceUnixEpoch(), utcOffsetMinutes};
}

void WallClock::advance(double seconds) {
  // Advancing a running system clock first freezes it at the present instant; it then stands still
  // until advanced again or released by useSystem.
  if (!fixed().on) fix(utcNow(), utcOffsetMinutes());
  fixed().unixSeconds += seconds;
}

void WallClock::useSystem() { fixed() = Fixed{}; }

bool WallClock::isFixed() { return fixed().on; }

}  // namespace engine
