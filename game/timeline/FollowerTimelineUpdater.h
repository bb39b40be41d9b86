#pragma once
// What the enemy and player-dependent updaters share: a follower of the
// player's timeline. It listens to the player's timeline (pausing itself
// while the player is earlier than globalTimeToEnable) and ticks its
// TimelineMap from there; its own time is applied only while not paused.
#include "engine/core/Ref.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

class StepRunnerLevel;
class TimelineMap;

class FollowerTimelineUpdater : public StepTimelineUpdater {
 public:
  engine::Ref<Timeline> playerTimeline;
  float globalTimeToEnable = 0.0f;  // seconds of the player's timeline
  bool paused = true;
  engine::Ref<StepRunnerLevel> level;  // the enclosing level, found on start
  engine::Ref<TimelineMap> playerToEnemyTimelineMap;

  void onDeactivate() override;

  void advanceTime(float newTime, float dt) override;
  virtual void handlePlayerTimelineChange(float normalizedTime);
  virtual bool canUnpause() { return true; }
  virtual void setPaused(bool b) { paused = b; }
  // The follower's seconds at a player time, or −1 when the map has none.
  float calculateEnemyTimeForPlayerTime(float playerGlobalTime) const;

 protected:
  // Finds the level and, unless already set or keepPlayerTimeline, the
  // player's timeline; then listens to it and adds the map.
  void startFollowing(bool keepPlayerTimeline);
  Timeline* levelPlayerTimeline() const;
  StepTimelineUpdater* playerUpdater() const;
  void listenTo(Timeline* player);
  void stopListening();
};

}  // namespace vandoly
