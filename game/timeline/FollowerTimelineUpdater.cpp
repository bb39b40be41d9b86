/*
 * Ties this updater to the player's timeline: startFollowing finds the level and that timeline,
 * registers the listener and sets up the map between both timelines. From then on each change of
 * the player's time first settles the pause state and then ticks the map, while advanceTime drops
 * any time that arrives during a pause.
 */
#include "game/timeline/FollowerTimelineUpdater.h"

#include "engine/core/SceneObject.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/Timeline.h"
#include "game/timeline/TimelineMap.h"

namespace vandoly {

StepTimelineUpdater* FollowerTimelineUpdater::playerUpdater() const {
  return level && level->player ? level->player->updater.get() : nullptr;
}

Timeline* FollowerTimelineUpdater::levelPlayerTimeline() const {
  StepTimelineUpdater* player = playerUpdater();
  return player ? player->timeline() : nullptr;
}

void FollowerTimelineUpdater::startFollowing(bool keepPlayerTimeline) {
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  // A timeline set beforehand survives only with keepPlayerTimeline; otherwise the level's current
  // one replaces it.
  if (!keepPlayerTimeline || !playerTimeline) playerTimeline = levelPlayerTimeline();
  listenTo(playerTimeline.get());
  playerToEnemyTimelineMap = object().addComponent<TimelineMap>();
  playerToEnemyTimelineMap->from = playerTimeline;
  playerToEnemyTimelineMap->to = timeline();
}

void FollowerTimelineUpdater::listenTo(Timeline* player) {
  if (player) player->timelineListeners.add(this, &FollowerTimelineUpdater::handlePlayerTimelineChange);
}

void FollowerTimelineUpdater::stopListening() {
  // Removal goes through playerTimeline, so that field must still hold the timeline that listenTo
  // was given.
  if (playerTimeline)
    playerTimeline->timelineListeners.remove(this, &FollowerTimelineUpdater::handlePlayerTimelineChange);
}

void FollowerTimelineUpdater::onDeactivate() { stopListening(); }

void FollowerTimelineUpdater::handlePlayerTimelineChange(float normalizedTime) {
  // The listener gets a fraction of the sequence: 0.25 of 20 s is 5 s, which keeps a follower with
  // globalTimeToEnable 6 paused. At exactly 6 s canUnpause decides.
  const float playerSeconds = playerTimeline ? playerTimeline->sequenceDuration() * normalizedTime : 0.0f;
  if (globalTimeToEnable > playerSeconds)
    setPaused(true);
  else
    setPaused(!canUnpause());
  if (playerToEnemyTimelineMap) playerToEnemyTimelineMap->tick();
}

void FollowerTimelineUpdater::advanceTime(float newTime, float) {
  if (paused) return;
  if (Timeline* own = timeline()) own->setTime(newTime, true, false);
}

float FollowerTimelineUpdater::calculateEnemyTimeForPlayerTime(float playerGlobalTime) const {
  return playerToEnemyTimelineMap ? playerToEnemyTimelineMap->getToTimeForFromTime(playerGlobalTime) : -1.0f;
}

}  // namespace vandoly
