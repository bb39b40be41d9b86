#pragma once
// Pairs an enemy's timeline with the player's; on start it only listens to
// the player's timeline, without acting on it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class Timeline;

class EnemyTimelineListener : public engine::Behaviour {
 public:
  engine::Ref<Timeline> playerTimeline;
  engine::Ref<Timeline> enemyTimeline;

  void onStart() override;
  void onDestroy() override;
  void handlePlayerTimelineChanged(float) {}

 private:
  engine::Ref<Timeline> listened_;
};

}  // namespace vandoly
