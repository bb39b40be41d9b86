#pragma once
// What a character does when it fails: found on the character's object or
// its sequence's object (Character::getFailureBehavior). The base records the
// time of death and, for the level's player, vibrates and either stops
// autoplay (rewinding off) or starts the rewind on its own object, aimed by
// its own forced target or the hitting obstacle's; then it disarms the
// obstacles below it. Recovery progress (0..1 over the rewound timeline)
// comes through setRecoverProgress while the player is dead.
#include "engine/core/Behaviour.h"
#include "game/timeline/FailureContext.h"

namespace vandoly {

class PlayerCharacter;

class PlayerFailureBehavior : public engine::Behaviour {
 public:
  float forceRewindToGlobalTimeWhenHit = -1.0f;  // global seconds; negative = none
  bool allowRewinding = true;

  virtual void fail(FailureContext& context);
  virtual void setRecoverProgress(PlayerCharacter& player, float progress, float recoverDuration);
  // Every active StepObstacle below the behaviour's object stops killing.
  virtual void deactivateObstacles();

 private:
  void startRewind(PlayerCharacter& player, const FailureContext& context);
};

}  // namespace vandoly
