/*
 * Adds enemy-specific pacing and pausing to the follower updater. Each Tick first derives
 * timeScale from the player's updater and then lets the base class advance. Pausing can hide the
 * enemy or put it into its idle clip, and canUnpause keeps it waiting while the player is busy
 * with other enemies.
 */
#include "game/timeline/EnemyTimelineUpdater.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKStepPoint.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void EnemyTimelineUpdater::onStart() {
  StepTimelineUpdater::onStart();
  startFollowing(true);
  if (const engine::Transform* parent = transform().parent())
    enemyCharacter = TransformUtils::find<EnemyCharacter>(parent);
  // The clip playing at start doubles as the trigger name that setPaused fires later, so the
  // animator needs a trigger of that name for the idle to work.
  if (engine::Animator* animator = stepSequence ? stepSequence->getAnimator() : nullptr)
    animationTriggerWhenIdle = animator->currentStateInfo().clipName();
  // An enemy with a start time above 0 has to wait for the player, so it is hidden from the outset
  // rather than at the first change of pause state.
  if (globalTimeToEnable > 0.0f && disableEnemySceneObjectWhenPaused) showEnemy(false);
}

void EnemyTimelineUpdater::showEnemy(bool b) {
  if (enemyCharacter) enemyCharacter->object().setActive(b);
}

void EnemyTimelineUpdater::setPaused(bool b) {
  // Repeated calls with the same state stop here, so the idle trigger is not fired again on each
  // one.
  if (paused == b) return;
  paused = b;
  if (disableEnemySceneObjectWhenPaused) showEnemy(!paused);
  const Timeline* own = timeline();
  // Idling applies only at a timeline time of exactly 0; an enemy paused midway keeps its current
  // pose and animator speed.
  if (!dependsOnPlayer || !paused || !own || own->time != 0.0f) return;
  // Not started yet: the enemy idles in its animator until it does.
  if (engine::Animator* animator = stepSequence->getAnimator()) {
    animator->setTrigger(animationTriggerWhenIdle);
    animator->setSpeed(1.0f);
  }
}

float EnemyTimelineUpdater::timeScaleWhilePlayerHeld(const BreakpointStepPoint& held) const {
  const auto* ik = dynamic_cast<const IKStepPoint*>(&held);
  // All the conditions must hold: an IK step with at least two guide points, a stationary enemy
  // and the remote switch. Then the scale is 0.05 instead of 0.1.
  const bool multiPoint = ik && ik->guidePoints.size() > 1 && enemyCharacter && enemyCharacter->stationary &&
                          isRemoteSwitchOn(&FeatureFlagsV2::moreGuidePoints);
  return multiPoint ? kTimeScaleBesideMultiPointIkStep : kTimeScaleWhilePlayerHeld;
}

// If the player is held at an IK step associated with enemy A only, A may continue and B waits.
// With no IK step, or an empty list, every enemy may continue. Null entries match nobody.
bool EnemyTimelineUpdater::canUnpause() {
  StepTimelineUpdater* player = playerUpdater();
  const auto* ik = player ? dynamic_cast<const IKStepPoint*>(player->getBreakpoint()) : nullptr;
  if (!ik || ik->associatedEnemies.empty()) return true;
  return std::ranges::any_of(ik->associatedEnemies,
                             [this](const engine::Ref<EnemyCharacter>& e) { return e && e.get() == enemyCharacter.get(); });
}

void EnemyTimelineUpdater::Tick() {
  StepTimelineUpdater* player = playerUpdater();
  if (applyPlayerScale && player) timeScale = player->timeScale;
  // Runs after the copy above and overrides it: with slowDownForIk set and a linear player
  // updater, the copied scale does not survive. Without a breakpoint the scale returns to
  // normalTimeScale.
  if (auto* linear = dynamic_cast<LinearStepTimelineUpdater*>(player); slowDownForIk && linear)
    timeScale = linear->breakpoint ? timeScaleWhilePlayerHeld(*linear->breakpoint) : normalTimeScale;
  StepTimelineUpdater::Tick();
}

}  // namespace vandoly
