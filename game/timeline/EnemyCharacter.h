#pragma once
// An enemy figure, paced by its EnemyTimelineUpdater after the player. It
// has no default success; its default failure is the enemy ragdoll. Its
// death vibrates and makes the player's linear updater advance the
// breakpoint that holds it.
//
// A contact with the player, one frame later, kills the player when the
// enemy is deadly (killPlayerOnCollision), else the enemy, unless it is dead
// already or the point holding the player spares it.
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Routine.h"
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
  void handlePlayerCollision(engine::Rigidbody* rb, const engine::Collision& collision, PlayerCharacter* playerCharacter);

 private:
  engine::Routine doHandlePlayerCollision(engine::Collision collision, engine::Ref<PlayerCharacter> playerCharacter);
  engine::Ref<Timeline> listenedTimeline_;
};

}  // namespace vandoly
