/*
 * Turns contacts with two sets of colliders into success or failure of the level's player.
 * Start-up finds the level above this object and attaches a listener to each collider; the
 * handlers share `triggered`, so the first contact of either kind blocks the rest. A failure also
 * subscribes to the player's resume, and that callback arms the trigger again.
 */
#include "game/flow/LevelCompletionCollisionTrigger.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/components/TriggerEventOnCollision.h"
#include "game/timeline/FailureContext.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void LevelCompletionCollisionTrigger::onStart() {
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  for (const engine::Ref<engine::Collider>& collider : successColliders) {
    if (!collider) continue;
    // Success colliders become triggers, so the player passes through them; failure colliders keep
    // the setting they came with.
    collider->setIsTrigger(true);
    collider->object().addComponent<TriggerEventOnCollision>()->listenres.add(
        this, &LevelCompletionCollisionTrigger::handleSuccessTriggered);
  }
  for (const engine::Ref<engine::Collider>& collider : failureColliders) {
    if (!collider) continue;
    collider->object().addComponent<TriggerEventOnCollision>()->listenres.add(
        this, &LevelCompletionCollisionTrigger::handleFailureTriggered);
  }
}

// Null when no level was found or it has no player; a contact then still uses up the trigger and
// enables its object.
PlayerCharacter* LevelCompletionCollisionTrigger::levelPlayer() const {
  return level ? level->player.get() : nullptr;
}

void LevelCompletionCollisionTrigger::handleSuccessTriggered() {
  if (triggered) return;
  // Set before succeed(), so a contact raised during that call is ignored.
  triggered = true;
  if (PlayerCharacter* player = levelPlayer()) player->succeed();
  if (toEnableOnSuccess) toEnableOnSuccess->setActive(true);
}

void LevelCompletionCollisionTrigger::handleFailureTriggered() {
  if (triggered) return;
  triggered = true;
  PlayerCharacter* player = levelPlayer();
  if (player) {
    FailureContext context;
    context.player = player;
    player->fail(std::move(context));
  }
  if (toEnableOnFailure) toEnableOnFailure->setActive(true);
  // Without a player nothing is subscribed, so handlePlayerResumed() is not called and the trigger
  // stays spent.
  if (player) player->resumeListeners.add(this, &LevelCompletionCollisionTrigger::handlePlayerResumed);
}

void LevelCompletionCollisionTrigger::handlePlayerResumed(PlayerCharacter* player) {
  if (player) {
    // Removed on each resume because every failure adds the listener anew; otherwise a second
    // failure would register it twice.
    player->resumeListeners.remove(this, &LevelCompletionCollisionTrigger::handlePlayerResumed);
    // Clears the player's finished state along with `triggered`, so the next contact, success or
    // failure, counts again.
    player->finished = false;
  }
  triggered = false;
}

namespace {

const engine::TypeRegistration<LevelCompletionCollisionTrigger, engine::Behaviour> registration(
    "LevelCompletionCollisionTrigger", [](auto& t) {
      t.field("successColliders", &LevelCompletionCollisionTrigger::successColliders)
          .field("failureColliders", &LevelCompletionCollisionTrigger::failureColliders)
          .field("toEnableOnSuccess", &LevelCompletionCollisionTrigger::toEnableOnSuccess)
          .field("toEnableOnFailure", &LevelCompletionCollisionTrigger::toEnableOnFailure);
    });

}  // namespace
}  // namespace vandoly
