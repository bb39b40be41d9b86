/*
 * Adds to the ragdoll failure an impulse aimed by the player's position, and deactivates the
 * enemy's obstacles after the base failure has run. In this context the player field holds the
 * failing enemy, and the real player comes from levelPlayer().
 */
#include "game/timeline/EnemyRagdollFailureBehavior.h"

#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/timeline/PlayerCharacter.h"

namespace vandoly {

void EnemyRagdollFailureBehavior::fail(FailureContext& context) {
  RagdollFailureBehavior::fail(context);
  deactivateObstacles();
}

void EnemyRagdollFailureBehavior::kick(FailureContext& context) {
  Character* enemy = context.player.get();
  if (!enemy) return;
  engine::PuppetMuscle* muscle = enemy->getMainMuscle();
  engine::Rigidbody* muscleBody = muscle ? muscle->rigidbody() : nullptr;
  float strength = kPushWithoutContact;
  // With a contact there are two impulses: one on the body that was hit, along the contact normal,
  // and one on the main muscle, away from the player. Without one, only the second is applied, at
  // kPushWithoutContact.
  if (context.collision && context.collision->contactCount > 0) {
    engine::Collider* collider = context.collision->collider.get();
    engine::Rigidbody* hit = collider ? collider->attachedRigidbody() : muscleBody;
    if (hit) hit->addForce(forceScale * kKickImpulse * context.normal(), engine::ForceMode::Impulse);
    strength = kKickImpulse;
  }
  PlayerCharacter* player = enemy->levelPlayer();
  if (!muscleBody || !player) return;
  const engine::Vec3 away = engine::math::normalized(enemy->transform().position() - player->transform().position());
  muscleBody->addForce(forceScale * strength * away, engine::ForceMode::Impulse);
}

}  // namespace vandoly
