/*
 * Remembers the timeline it subscribed to, so that onDestroy unsubscribes from that one even if
 * playerTimeline has been reassigned since.
 */
#include "game/timeline/EnemyTimelineListener.h"

#include "game/timeline/Timeline.h"

namespace vandoly {

void EnemyTimelineListener::onStart() {
  listened_ = playerTimeline;
  if (listened_) listened_->timelineListeners.add(this, &EnemyTimelineListener::handlePlayerTimelineChanged);
}

void EnemyTimelineListener::onDestroy() {
  if (listened_) listened_->timelineListeners.remove(this, &EnemyTimelineListener::handlePlayerTimelineChanged);
}

}  // namespace vandoly
