/*
 * Records pairs of player and follower times as the player advances, and interpolates between
 * neighbouring pairs to answer where the follower was.
 */
#include "game/timeline/TimelineMap.h"

#include "game/timeline/Timeline.h"

namespace vandoly {

void TimelineMap::tick() {
  if (!from || !to) return;
  const float f = from->lastGlobalTime;
  while (!stack.isEmpty()) {
    const float since = f - stack.last().from;
    if (since < 0.0f) {
      stack.pop();  // the player went back past it
      continue;
    }
    if (since < interval) return;
    break;
  }
  stack.push({f, to->lastGlobalTime});
}

float TimelineMap::getToTimeForFromTime(float fromTime) const {
  for (std::size_t i = stack.getSize(); i-- > 1;) {
    const Mapping& newer = stack.getItem(i);
    const Mapping& older = stack.getItem(i - 1);
    // Scanning from the newest pair, this means the requested time is later than the recorded
    // range.
    if (newer.from < fromTime) return -1.0f;
    // Between pairs (1, 2) and (2, 4), player time 1.5 gives follower time 3.
    if (older.from < fromTime)
      return older.to + (fromTime - older.from) / (newer.from - older.from) * (newer.to - older.to);
  }
  return -1.0f;
}

}  // namespace vandoly
