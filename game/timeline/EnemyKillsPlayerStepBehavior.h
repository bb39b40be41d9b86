#pragma once
// Within its step range the enemy is deadly: running into it kills the
// player instead of the enemy.
#include "engine/core/Ref.h"
#include "game/timeline/CustomStepBehavior.h"

namespace vandoly {

class EnemyCharacter;

class EnemyKillsPlayerStepBehavior : public CustomStepBehavior {
 public:
  engine::Ref<EnemyCharacter> enemy;

  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;
};

}  // namespace vandoly
