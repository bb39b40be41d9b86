#pragma once
// Dated seasons of the universal calendar, each within the current UTC year.
#include "engine/services/WallClock.h"

namespace vandoly::SeasonalUtils {

enum class Season { Halloween = 0, Regular = 1 };

// Regular is always on; Halloween runs from its start to 1 November 00:00
// UTC, both ends included.
bool isWithinSeason(Season season);
// Halloween starts on 21 October 00:00 UTC, its climax on 29 October; other
// seasons answer the current UTC time.
engine::DateTime getSeasonStartDate(Season season, bool climax);
engine::DateTime getSeasonEndDate(Season season, bool climax);

}  // namespace vandoly::SeasonalUtils
