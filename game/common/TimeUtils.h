#pragma once
// Epoch clocks over the wall clock (engine/services/WallClock.h, which tests
// fix): local hours since 2001-01-01 and local seconds since 2020-01-01.
#include <functional>

namespace vandoly::TimeUtils {

// True while the current universal time is before the start of that day.
bool isBeforeDay(int year, int month, int day);
// Hours from 2001-01-01 00:00 to now in local time; while the testers' switch
// behind `minutesCountAsHours` is on, minutes instead, so each real minute
// counts as an hour.
double getEpochHours();
// Seconds from 2020-01-01 00:00 to now in local time.
double getEpochSeconds();

// Set by the stored feature settings, which live above this folder.
inline std::function<bool()> minutesCountAsHours;

}  // namespace vandoly::TimeUtils
