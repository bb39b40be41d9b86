#pragma once
// An enemy figure, paced by its EnemyTimelineUpdater after the player. It
// has no default success; its default failure is the enemy ragdoll. Its
// death vibrates and makes the player's linear updater advance the
// breakpoint that holds it. A part of the player running into one of its
// rigid bodies (those that are not obstacles) kills the player when
// killPlayerOnCollision, else the enemy, a frame later.
//
// An enemy is stationary when its steps do not carry it anywhere: no steps,
// no step record placing it on a path, or a path that ends less than
// kStationaryDistance units from where it starts. Its updater crawls slower
// beside a held multi-point IK step when it is.
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/Character.h"

namespace vandoly {

class EnemyCharacter : public Character {
 public:
  bool killPlayerOnCollision = false;
  bool stationary = false;  // computed on start; see above

  static constexpr float kStationaryDistance = 2.0f;  // units

  void onStart() override;
  void onDestroy() override;
  void die(FailureContext context) override;
  PlayerSuccessBehavior* getDefaultSuccessBehavior() override { return nullptr; }
  PlayerFailureBehavior* getDefaultFailureBehavior() override;
  void handleTimelineChanged(float time);
  void handlePlayerCollision(engine::Rigidbody* rb, const engine::Collision& collision, PlayerCharacter* player);

 private:
  void listenToPlayerContacts();
  bool computeStationary() const;
  engine::Routine doHandlePlayerCollision(engine::Collision collision, engine::Ref<PlayerCharacter> player);
  engine::Ref<Timeline> listenedTimeline_;
};

}  // namespace vandoly
