/*
 * Connects an enemy to the two things that drive its fate: contacts between its bodies and the
 * player, and its own timeline. A contact is handled in a routine one frame later, which picks the
 * victim and calls die on it with a filled FailureContext. The enemy's own death then also acts on
 * the player's updater, while the timeline reaching its end runs the success behaviour if the
 * sequence may complete the level.
 */
#include "game/timeline/EnemyCharacter.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/common/TransformUtils.h"
#include "game/components/OnPlayerCollision.h"
#include "game/feedback/VibrationManager.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/BreakpointStepPoint.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/timeline/EnemyRagdollFailureBehavior.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/PlayerSuccessBehavior.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepObstacle.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void EnemyCharacter::onStart() {
  listenToPlayerContacts();
  // The subscribed timeline is remembered so that onDestroy unsubscribes from the same one,
  // whatever timeline() returns by then.
  listenedTimeline_ = timeline();
  if (listenedTimeline_) listenedTimeline_->timelineListeners.add(this, &EnemyCharacter::handleTimelineChanged);
  stationary = computeStationary();
  Character::onStart();
}

void EnemyCharacter::onDestroy() {
  if (listenedTimeline_) listenedTimeline_->timelineListeners.remove(this, &EnemyCharacter::handleTimelineChanged);
}

namespace {

bool placesOnPath(AnimationMetaData* record) { return record && record->previewPosition && record->getPath(); }

}  // namespace

// Compares the first step's position at its time 0 with the last step's at its time 1. With a
// limit of 2 units, ends 1.5 apart count as stationary and ends exactly 2 apart do not, however
// far the path strays in between.
bool EnemyCharacter::computeStationary() const {
  StepSequence* s = sequence();
  const std::vector<Step*> steps = s ? s->getSteps() : std::vector<Step*>{};
  if (steps.empty()) return true;
  AnimationMetaData* first = steps.front()->getAnimationMetaData(false);
  AnimationMetaData* last = steps.back()->getAnimationMetaData(false);
  if (!placesOnPath(first) && !placesOnPath(last)) return true;
  // Here one end is on a path and the other has no record, so there is no distance to measure and
  // the enemy counts as moving.
  if (!first || !last) return false;
  return engine::math::distance(first->getPositionForTime(0.0f), last->getPositionForTime(1.0f)) < kStationaryDistance;
}

void EnemyCharacter::listenToPlayerContacts() {
  std::vector<engine::Rigidbody*> bodies;
  TransformUtils::findAll<engine::Rigidbody>(transform(), bodies, kPartsSearchDepth);
  for (engine::Rigidbody* body : bodies) {
    if (body->object().getComponent<StepObstacle>()) continue;
    body->object().addComponent<OnPlayerCollision>()->listeners.add(this, &EnemyCharacter::handlePlayerCollision);
  }
}

void EnemyCharacter::handlePlayerCollision(engine::Rigidbody*, const engine::Collision& collision,
                                           PlayerCharacter* player) {
  startRoutine(doHandlePlayerCollision(collision, player));
}

// The collision is taken by value and the player as a Ref because the routine resumes a frame
// later, when the callback's reference arguments may be gone.
engine::Routine EnemyCharacter::doHandlePlayerCollision(engine::Collision collision,
                                                        engine::Ref<PlayerCharacter> player) {
  co_await engine::nextFrame();
  if (!player) co_return;
  FailureContext context;
  context.collision = collision;
  if (killPlayerOnCollision) {
    context.player = player.get();
    context.killer = this;
    player->die(std::move(context));
    co_return;
  }
  // Several bodies can touch the player in one frame and each starts a routine; once the enemy is
  // dead, the later ones stop here.
  if (dead) co_return;
  StepTimelineUpdater* playerUpdater = player->updater.get();
  // Only an active breakpoint can veto the death; without one, the contact kills.
  BreakpointStepPoint* held = playerUpdater && playerUpdater->isBreakpointActive() ? playerUpdater->getBreakpoint() : nullptr;
  if (held && !held->canEnemyDieWhenCollidedWithPlayer(collision)) co_return;
  // The roles swap: context.player names the one who fails, here the enemy.
  context.player = this;
  context.killer = player.get();
  die(std::move(context));
}

PlayerFailureBehavior* EnemyCharacter::getDefaultFailureBehavior() {
  return object().addComponent<EnemyRagdollFailureBehavior>();
}

void EnemyCharacter::die(FailureContext context) {
  // Tested before Character::die runs, so the vibration, shake and sound are skipped for an enemy
  // that is already dead. The code after it runs on every call.
  if (!dead) {
    VibrationManager::handleEnemyDied();
    CharacterTemplates::shakeCamera(effectParent());
    CharacterTemplates::playPunchSound(object());
  }
  Character::die(std::move(context));
  PlayerCharacter* player = levelPlayer();
  auto* linear = player ? dynamic_cast<LinearStepTimelineUpdater*>(player->updater.get()) : nullptr;
  if (!linear) return;
  // The breakpoint is fetched and notified before the updater is forced past it; the forced
  // advance happens even when there is no breakpoint.
  if (BreakpointStepPoint* breakpoint = linear->getBreakpoint()) breakpoint->handlePlayerDied();
  linear->forceAdvanceBreakpoint();
}

void EnemyCharacter::handleTimelineChanged(float time) {
  StepSequence* s = sequence();
  if (!Timeline::reachedEnd(time) || !s || !s->allowCompletingLevel) return;
  if (PlayerSuccessBehavior* behaviour = getSuccessBehavior()) behaviour->succeed(*this);
}

}  // namespace vandoly
