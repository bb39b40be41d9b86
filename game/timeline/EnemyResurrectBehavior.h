#pragma once
// Brings a fallen enemy back into the fight on another sequence: the figure
// gets up from its ragdoll, is carried over (in world X and Z) to where the
// next sequence's first step stands, and once its puppet has its balance
// again the next updater drives it. The enemy's ragdoll failure uses up its
// resurrections one per death.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class EnemyCharacter;
class EnemyTimelineUpdater;

class EnemyResurrectBehavior : public engine::Behaviour {
 public:
  static constexpr float kMoveDelay = 0.5f;     // seconds after getting up
  static constexpr float kMoveDuration = 0.75f;  // seconds
  static constexpr float kUnmapDuration = 0.5f;  // seconds the ragdoll takes to let go

  engine::Ref<EnemyCharacter> character;
  engine::Ref<EnemyTimelineUpdater> nextUpdater;
  bool wasResurrected = false;

  virtual void resurrect();
  void resurrectAfterDelay(float delay);
  // The enemy alive on its next sequence.
  void enableStepSequence();

 private:
  engine::Routine doResurrectAfterDelay(float delay);
  engine::Routine doMoveToNextSequence();
};

}  // namespace vandoly
