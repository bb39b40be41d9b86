/*
 * Converts the player's global seconds into a fraction of this sequence, and moves the
 * subscription when the player's timeline is replaced.
 */
#include "game/timeline/PlayerDependentStepTimelineUpdater.h"

#include "engine/math/Mathf.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void PlayerDependentStepTimelineUpdater::Tick() {
  Timeline* own = timeline();
  if (!own || !playerTimeline || !hasDuration()) return;
  // Player at 7 s, offset 0, enabled at 5 s, 4 s long: (7 - 5) / 4 = 0.5.
  const float next = (globalTimeOffset + playerTimeline->lastGlobalTime - globalTimeToEnable) / sequenceDuration();
  if (!engine::math::approximately(next, own->time)) advanceTime(next, next - own->time);
}

void PlayerDependentStepTimelineUpdater::refreshPlayerTimeline(bool keepOffset) {
  Timeline* current = levelPlayerTimeline();
  if (!current || current == playerTimeline.get()) return;
  stopListening();
  if (playerTimeline && keepOffset) globalTimeOffset = playerTimeline->lastGlobalTime;
  playerTimeline = current;
  listenTo(current);
}

}  // namespace vandoly
