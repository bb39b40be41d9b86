#include "game/timeline/EnemyCharacter.h"

#include "engine/core/SceneObject.h"
#include "game/feedback/VibrationManager.h"
#include "game/timeline/BreakpointStepPoint.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/timeline/EnemyRagdollFailureBehavior.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/PlayerSuccessBehavior.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void EnemyCharacter::onStart() {
  listenedTimeline_ = timeline();
  if (listenedTimeline_) listenedTimeline_->timelineListeners.add(this, &EnemyCharacter::handleTimelineChanged);
  Character::onStart();
}

void EnemyCharacter::onDestroy() {
  if (listenedTimeline_) listenedTimeline_->timelineListeners.remove(this, &EnemyCharacter::handleTimelineChanged);
}

PlayerFailureBehavior* EnemyCharacter::getDefaultFailureBehavior() {
  return object().addComponent<EnemyRagdollFailureBehavior>();
}

void EnemyCharacter::die(FailureContext context) {
  if (!dead) {
    VibrationManager::handleEnemyDied();
    CharacterTemplates::shakeCamera(effectParent());
    CharacterTemplates::playPunchSound(object());
  }
  Character::die(std::move(context));
  PlayerCharacter* player = levelPlayer();
  auto* linear = player ? dynamic_cast<LinearStepTimelineUpdater*>(player->updater.get()) : nullptr;
  if (!linear) return;
  if (BreakpointStepPoint* breakpoint = linear->getBreakpoint()) breakpoint->handlePlayerDied();
  linear->forceAdvanceBreakpoint();
}

void EnemyCharacter::handleTimelineChanged(float time) {
  StepSequence* s = sequence();
  if (!Timeline::reachedEnd(time) || !s || !s->allowCompletingLevel) return;
  if (PlayerSuccessBehavior* behaviour = getSuccessBehavior()) behaviour->succeed(*this);
}

}  // namespace vandoly

namespace vandoly {

void EnemyCharacter::handlePlayerCollision(engine::Rigidbody*, const engine::Collision& collision,
                                           PlayerCharacter* playerCharacter) {
  startRoutine(doHandlePlayerCollision(collision, playerCharacter));
}

engine::Routine EnemyCharacter::doHandlePlayerCollision(engine::Collision collision,
                                                        engine::Ref<PlayerCharacter> playerCharacter) {
  co_await engine::nextFrame();
  if (!playerCharacter) co_return;
  FailureContext context;
  context.collision = collision;
  if (killPlayerOnCollision) {
    context.player = playerCharacter.get();
    context.killer = this;
    playerCharacter->die(std::move(context));
    co_return;
  }
  if (dead) co_return;
  StepTimelineUpdater* updater = playerCharacter->updater.get();
  BreakpointStepPoint* held = updater && updater->isBreakpointActive() ? updater->getBreakpoint() : nullptr;
  if (held && !held->canEnemyDieWhenCollidedWithPlayer(collision)) co_return;
  context.player = this;
  context.killer = playerCharacter.get();
  die(std::move(context));
}

}  // namespace vandoly
