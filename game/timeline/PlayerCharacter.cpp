/*
 * Ties the player figure to its timeline. A hit enters through die(), which gates it and hands it
 * to Character; time changes enter through handleTimelineChanged(), where the dead flag picks
 * between recovery progress and the outcome at the end of the timeline. resume() clears that flag,
 * so later time changes count as normal play again. Steps that must wait for a frame boundary run
 * as routines, and kicks give enemies the same kind of FailureContext that the player gets.
 */
#include "game/timeline/PlayerCharacter.h"

#include <cmath>

#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/BreakpointStepPoint.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/PlayerFailureBehavior.h"
#include "game/timeline/PlayerSuccessBehavior.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepObstacle.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/StopObstacleWhenHarmless.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void PlayerCharacter::onCreate() {
  Character::onCreate();
  startRoutine(doListenToTimeline());
}

// The updater and its sequence are wired by the end of the first frame.
engine::Routine PlayerCharacter::doListenToTimeline() {
  co_await engine::endOfFrame();
  // Remembers the timeline actually subscribed to, so onDestroy() unsubscribes from that one even
  // if timeline() returns another by then.
  listenedTimeline_ = timeline();
  if (listenedTimeline_) listenedTimeline_->timelineListeners.add(this, &PlayerCharacter::handleTimelineChanged);
}

void PlayerCharacter::onDestroy() {
  if (listenedTimeline_) listenedTimeline_->timelineListeners.remove(this, &PlayerCharacter::handleTimelineChanged);
}

void PlayerCharacter::die(FailureContext context) {
  if (!isRemoteSwitchOn(&FeatureFlagsV2::allowDying)) return;
  BreakpointStepPoint* breakpoint = nullptr;
  if (updater) {
    breakpoint = updater->getBreakpoint();
    if (!breakpoint) breakpoint = updater->getPreviousBreakpoint();
  }
  if (breakpoint && !breakpoint->canKill()) {
    if (isRemoteSwitchOn(&FeatureFlagsV2::moreGuidePoints) && context.obstacle) context.obstacle->stopAnimating();
    return;
  }
  // Counts a hit only while the figure is not yet dead; a repeated hit still reaches the base
  // call. The context is moved there, so read it before that.
  if (!dead) {
    ++failureCount;
    dieListeners.invoke();
    startRoutine(doCheckExcessiveFailures());
  }
  Character::die(std::move(context));
}

engine::Routine PlayerCharacter::doCheckExcessiveFailures() {
  co_await engine::nextFrame();
  if (!isRemoteSwitchOn(&FeatureFlagsV2::dontDieMoreThan3TimesPerLevel) || failureCount < kExcessiveFailures) co_return;
  StepRunnerLevel* level = enclosingLevel();
  if (!level) co_return;
  std::vector<StepObstacle*> obstacles;
  TransformUtils::findAll<StepObstacle>(level->transform(), obstacles, kObstacleSearchDepth);
  // The routine starts again with each counted failure, so obstacles that already carry the
  // component are passed over.
  for (StepObstacle* o : obstacles)
    if (!o->getComponent<StopObstacleWhenHarmless>()) o->object().addComponent<StopObstacleWhenHarmless>();
}

void PlayerCharacter::succeed() {
  Character::succeed();
  if (StepSequence* s = sequence()) s->allowFailingLevel = false;
}

// With recoveryTime at 12.0 and the figure alive, this holds up to but not including 12.5.
bool PlayerCharacter::diedRecently() const {
  return dead || engine::Time::time() - recoveryTime < kDiedRecentlySeconds;
}

void PlayerCharacter::resume() {
  lastFailResumeTimestamp = engine::Time::time();
  // Listeners run while dead is still true and before the puppet is switched off.
  resumeListeners.invoke(this);
  if (puppet) {
    puppet->setMode(engine::PuppetMode::Disabled);
    startRoutine(doActivatePuppetAtEndOfFrame());
  }
  dead = false;
}

engine::Routine PlayerCharacter::doActivatePuppetAtEndOfFrame() {
  co_await engine::endOfFrame();
  if (puppet) puppet->setMode(engine::PuppetMode::Active);
}

void PlayerCharacter::kickAllNearbyEnemies(const engine::Vec3& kickPosition, const engine::Vec3& forceNormal) {
  StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  if (!level) return;
  std::vector<EnemyCharacter*> enemies;
  TransformUtils::findAll<EnemyCharacter>(level->transform(), enemies, kPartsSearchDepth);
  kickEnemies(enemies, kickPosition, forceNormal);
}

void PlayerCharacter::kickEnemies(const std::vector<EnemyCharacter*>& enemies, const engine::Vec3& kickPosition,
                                  const engine::Vec3& forceNormal) {
  for (EnemyCharacter* enemy : enemies) {
    if (enemy->dead) continue;
    engine::PuppetMuscle* muscle = enemy->getMainMuscle();
    engine::Rigidbody* body = muscle ? muscle->rigidbody() : nullptr;
    // Strict reach: an enemy exactly 2 units away is not kicked.
    if (!body || engine::math::distance(body->position(), kickPosition) >= kKickReach) continue;
    FailureContext context;
    // In a FailureContext, player is the one who dies, here the enemy.
    context.player = enemy;
    context.killer = this;
    context.setPosition(kickPosition);
    context.setNormal(forceNormal);
    enemy->die(std::move(context));
  }
}

void PlayerCharacter::handleTimelineChanged(float time) {
  StepSequence* s = sequence();
  if (dead) {
    // Times are fractions of the sequence, so its duration turns the distance from dieTime into
    // seconds: death at 0.50, now at 0.45, 10 s long and 1 s to recover give 0.5.
    const float duration = s ? s->getDuration() : 0.0f;
    // No recovery time: recovered at the first step back.
    const float progress = recoveryDuration > 0.0f ? std::abs(time - dieTime) * duration / recoveryDuration : 1.0f;
    if (PlayerFailureBehavior* behaviour = getFailureBehavior())
      behaviour->setRecoverProgress(*this, progress, recoveryDuration);
  } else if (Timeline::reachedEnd(time) && s) {
    if (s->allowCompletingLevel) {
      if (PlayerSuccessBehavior* behaviour = getSuccessBehavior()) behaviour->succeed(*this);
    } else if (s->allowFailingLevel) {
      // Goes straight to the behaviour, so the gates and the failure count in die() play no part.
      FailureContext context;
      context.player = this;
      if (PlayerFailureBehavior* behaviour = getFailureBehavior()) behaviour->fail(context);
    }
  }
}

}  // namespace vandoly
