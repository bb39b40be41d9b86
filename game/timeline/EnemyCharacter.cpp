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
