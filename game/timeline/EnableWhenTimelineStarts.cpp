/*
 * Subscribes on start and waits for a timeline time above 0, then enables the target, unsubscribes
 * and destroys itself. Deactivation also unsubscribes, so the timeline does not keep calling a
 * component that is switched off.
 */
#include "game/timeline/EnableWhenTimelineStarts.h"

#include "engine/core/SceneHost.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void EnableWhenTimelineStarts::onStart() {
  if (timeline) timeline->timelineListeners.add(this, &EnableWhenTimelineStarts::handleTimelineChanged);
}

void EnableWhenTimelineStarts::onDeactivate() {
  if (timeline) timeline->timelineListeners.remove(this, &EnableWhenTimelineStarts::handleTimelineChanged);
}

void EnableWhenTimelineStarts::handleTimelineChanged(float time) {
  // A report of 0, such as a timeline reset to its start, leaves the listener waiting.
  if (time <= 0.0f) return;
  if (toEnable) toEnable->setEnabled(true);
  if (timeline) timeline->timelineListeners.remove(this, &EnableWhenTimelineStarts::handleTimelineChanged);
  engine::destroy(this);
}

}  // namespace vandoly
