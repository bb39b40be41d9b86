/*
 * Builds a season's dates from the current UTC year and compares the present moment with them.
 */
#include "game/economy/SeasonalUtils.h"

namespace vandoly {

using engine::DateTime;
using engine::WallClock;

namespace {

constexpr int kOctober = 10;
constexpr int kNovember = 11;
constexpr int kHalloweenStartDay = 21;
constexpr int kHalloweenClimaxDay = 29;

}  // namespace

DateTime SeasonalUtils::getSeasonStartDate(Season season, bool climax) {
  const DateTime now = WallClock::utcNow();
  if (season != Season::Halloween) return now;
  return DateTime{now.year, kOctober, climax ? kHalloweenClimaxDay : kHalloweenStartDay};
}

DateTime SeasonalUtils::getSeasonEndDate(Season season, bool) {
  const DateTime now = WallClock::utcNow();
  if (season != Season::Halloween) return now;
  return DateTime{now.year, kNovember, 1};
}

bool SeasonalUtils::isWithinSeason(Season season) {
  // Answered before any dates are compared, because for this season both would just be the current
  // time, read slightly later than now.
  if (season == Season::Regular) return true;
  const DateTime now = WallClock::utcNow();
  // One second before 21 October gives -1 and fails; exactly 1 November 00:00 gives 0 and still
  // passes.
  return now.secondsSince(getSeasonStartDate(season, false)) >= 0.0 &&
         now.secondsSince(getSeasonEndDate(season, false)) <= 0.0;
}

}  // namespace vandoly
