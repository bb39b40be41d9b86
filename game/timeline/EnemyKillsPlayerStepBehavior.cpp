/*
 * Mirrors the step point's state into the enemy's killPlayerOnCollision. The enemy reads that flag
 * a frame after a contact, so its value at that later frame decides who dies.
 */
#include "game/timeline/EnemyKillsPlayerStepBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "game/timeline/EnemyCharacter.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<EnemyKillsPlayerStepBehavior, CustomStepBehavior> registration(
    "EnemyKillsPlayerStepBehavior", [](auto& t) { t.field("enemy", &EnemyKillsPlayerStepBehavior::enemy); });

}  // namespace

void EnemyKillsPlayerStepBehavior::handleActiveStateChange(bool isActive) {
  if (enemy) enemy->killPlayerOnCollision = isActive;
}

}  // namespace vandoly
