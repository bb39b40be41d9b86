#pragma once
// An enemy figure, paced by its EnemyTimelineUpdater after the player. It
// has no default success; its default failure is the enemy ragdoll. Its
// death vibrates and makes the player's linear updater advance the
// breakpoint that holds it.
#include "game/timeline/Character.h"

namespace vandoly {

class EnemyCharacter : public Character {
 public:
  bool killPlayerOnCollision = false;
  bool stationary = false;  // the enemy does not move along a path

  void onStart() override;
  void onDestroy() override;
  void die(FailureContext context) override;
  PlayerSuccessBehavior* getDefaultSuccessBehavior() override { return nullptr; }
  PlayerFailureBehavior* getDefaultFailureBehavior() override;
  void handleTimelineChanged(float time);

 private:
  engine::Ref<Timeline> listenedTimeline_;
};

}  // namespace vandoly
