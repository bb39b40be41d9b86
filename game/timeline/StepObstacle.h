#pragma once
// The colliding part of an animated obstacle (a swinging beam, a rolling
// ball, a bullet) that has its own StepSequence and updater: a contact with a
// part of the player fails the player, naming the obstacle, while the
// obstacle is `active` (the failure behaviours clear it) and `allowKilling`
// (cleared for good when it is tamed). By default it kills twice and then
// ignores the player; each hit slows its own timeline.
//
// With the remote switch "moreLimbsOnParkour" and an associated step point it
// is timed to be harmless (at normalised time harmlessTime of its timeline)
// exactly when the player reaches the point, runs at slowMoTimeScale while
// the point is held, and is disarmed once the point has been passed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class DraggableStepPoint;
class EnemyCharacter;
class PlayerCharacter;
class StepRunnerLevel;
class StepTimelineUpdater;

class StepObstacle : public engine::Behaviour {
 public:
  static constexpr float kHitSlowDown = 0.8f;
  static constexpr float kStepPointLeadTolerance = 0.01f;  // seconds
  static constexpr float kDisarmSeconds = 1.0f;

  bool active = true;
  float forceRewindToGlobalTimeWhenHit = 0.0f;  // > 0: the rewind after its hit goes to this global time
  float forceRewindBySeconds = 0.0f;            // > 0 (and no time above): the rewind goes this far back
  engine::Ref<StepTimelineUpdater> updater;     // below the enclosing sequence, found on start
  float multiplyTimeScaleByOnHit = 1.0f;
  float minTimeScale = 0.25f;
  int hitCount = 0;
  engine::Ref<EnemyCharacter> enemyCharacter;  // the enclosing enemy, found on start
  bool doNotKillExcessively = true;
  int excessiveKillsThreshold = 2;
  float harmlessTime = 0.0f;  // normalised time of its timeline at which it is harmless
  // Set by the step point that names this obstacle as its own.
  engine::Ref<DraggableStepPoint> stepPoint;
  float originalTimeScale = 1.0f;  // the updater's, on start
  engine::Ref<StepRunnerLevel> level;
  bool allowKilling = true;
  float slowMoTimeScale = 0.1f;  // while the associated step point is active

  void onStart() override;
  void onUpdate() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;

  // A physics contact with the obstacle began; `collision` is none for a trigger volume.
  virtual void handleContact(engine::Collider& other, const engine::Collision* collision);
  // Without an enemy: its updater stands still.
  void stopAnimating();
  void clearStepPoint();
  float obstacleDuration() const;

 protected:
  static PlayerCharacter* playerOf(engine::Collider& other);
  bool partOfEnemy() const { return enemyCharacter.get() != nullptr; }

 private:
  void slowDownAfterHit();
  void reduceTimeScaleAfterHit();
  void timeToStepPoint();
  engine::Routine doDisarm();
  bool disarming_ = false;
};

}  // namespace vandoly
