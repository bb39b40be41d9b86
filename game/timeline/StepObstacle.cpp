/*
 * Makes the player die on contact and steers the pace of the obstacle's animation. Collisions and
 * triggers meet in one handler, which filters the contact, slows time, reports the death and
 * counts the hit. With moreLimbsOnParkour on, a linked step point sets the pace each frame: a
 * timed approach, slow motion while it is active, then disarming. These paths share the updater's
 * timeScale, so onStart records the starting value first.
 */
#include "game/timeline/StepObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/DraggableStepPoint.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/StopObstacleWhenHarmless.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void StepObstacle::onStart() {
  if (!updater)
    if (auto* sequence = TransformUtils::findParent<StepSequence>(&transform(), true))
      updater = TransformUtils::find<StepTimelineUpdater>(&sequence->transform(), TransformUtils::kDefaultDepth);
  // Needs the updater lookup above; clearStepPoint, doDisarm and the pacing of a distant step
  // point return to this value.
  if (updater) originalTimeScale = updater->timeScale;
  if (!enemyCharacter) enemyCharacter = TransformUtils::findParent<EnemyCharacter>(&transform(), true);
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
}

void StepObstacle::onCollisionEnter(const engine::Collision& collision) {
  if (engine::Collider* other = collision.collider.get()) handleContact(*other, &collision);
}

void StepObstacle::onTriggerEnter(engine::Collider& other) { handleContact(other, nullptr); }

PlayerCharacter* StepObstacle::playerOf(engine::Collider& other) {
  return TransformUtils::findParent<PlayerCharacter>(&other.transform(), true);
}

void StepObstacle::handleContact(engine::Collider& other, const engine::Collision* collision) {
  if (!active || !allowKilling) return;
  PlayerCharacter* player = playerOf(other);
  if (!player || player->dead || (enemyCharacter && enemyCharacter->dead)) return;
  if (isRemoteSwitchOn(&FeatureFlagsV2::onlyOneFailurePerObstacle)) {
    // Changes the member itself, so the cap outlasts this contact: 3 becomes 1, while 0 stays 0.
    excessiveKillsThreshold = std::min(excessiveKillsThreshold, 1);
    if (!partOfEnemy() && !getComponent<StopObstacleWhenHarmless>()) object().addComponent<StopObstacleWhenHarmless>();
  }
  // With a threshold of 1 the first contact passes, as 0 >= 1 is false, and the second returns
  // here if doNotKillExcessively is set.
  if (hitCount >= excessiveKillsThreshold && doNotKillExcessively) return;
  slowDownAfterHit();
  FailureContext context;
  context.player = player;
  if (collision) context.collision = *collision;
  context.obstacle = this;
  player->die(std::move(context));
  ++hitCount;
  reduceTimeScaleAfterHit();
}

void StepObstacle::slowDownAfterHit() {
  auto* enemyUpdater = enemyCharacter ? dynamic_cast<EnemyTimelineUpdater*>(enemyCharacter->updater.get()) : nullptr;
  if (enemyUpdater) {
    enemyUpdater->normalTimeScale *= enemyUpdater->timeScaleMultiplierWhenPlayerHit;
    enemyUpdater->timeScale = enemyUpdater->normalTimeScale;
  } else if (updater) {
    updater->timeScale *= kHitSlowDown;
  }
}

void StepObstacle::reduceTimeScaleAfterHit() {
  if (multiplyTimeScaleByOnHit >= 1.0f || !updater) return;
  // With a multiplier of 0.5 and a minTimeScale of 0.5, a pace of 0.8 gives 0.4 and is raised to
  // 0.5.
  updater->timeScale = std::max(minTimeScale, updater->timeScale * multiplyTimeScaleByOnHit);
}

void StepObstacle::stopAnimating() {
  if (!partOfEnemy() && updater) updater->timeScale = 0.0f;
}

void StepObstacle::clearStepPoint() {
  if (!stepPoint) return;
  stepPoint = nullptr;
  // Without a step point onUpdate returns early, so a slow-motion or approach pace would otherwise
  // stay in force.
  if (isRemoteSwitchOn(&FeatureFlagsV2::moreLimbsOnParkour) && updater) updater->timeScale = originalTimeScale;
}

float StepObstacle::obstacleDuration() const { return updater ? updater->sequenceDuration() : 0.0f; }

void StepObstacle::onUpdate() {
  if (!isRemoteSwitchOn(&FeatureFlagsV2::moreLimbsOnParkour) || !stepPoint || !updater || partOfEnemy()) return;
  if (stepPoint->isActive()) {
    updater->timeScale = slowMoTimeScale;
  } else if (stepPoint->wasActive()) {
    // This branch runs every frame until allowKilling falls; disarming_ keeps it from starting a
    // second routine.
    if (allowKilling && !disarming_) startRoutine(doDisarm());
  } else {
    timeToStepPoint();
  }
}

// The obstacle's pace is set so that it reaches its harmless phase exactly
// when the player reaches the step point, unless that is a whole loop away.
void StepObstacle::timeToStepPoint() {
  PlayerCharacter* player = level ? level->player.get() : nullptr;
  StepTimelineUpdater* playerUpdater = player ? player->updater.get() : nullptr;
  Timeline* playerTimeline = player ? player->timeline() : nullptr;
  Timeline* own = updater->timeline();
  const float duration = obstacleDuration();
  if (!playerUpdater || !playerUpdater->autoplay || !playerTimeline || !own || duration <= 0.0f) return;
  const float a = stepPoint->getStepSlidingGlobalTimeStart() - playerTimeline->getGlobalTime();
  if (a <= kStepPointLeadTolerance) return;
  // Example with a duration of 4 s, harmlessTime 0.25 and own time 0.75: the phase of -0.5 wraps
  // to 0.5, so b is 2 s. With a = 5 s, loops is 0 and the pace becomes 2 / 5 = 0.4. With a = 7 s,
  // floor(5 / 4) = 1 keeps the original pace.
  float phase = harmlessTime - own->time;
  if (phase < 0.0f) phase += 1.0f;
  const float b = phase * duration;
  const float loops = std::max(0.0f, std::floor((a - b) / duration));
  updater->timeScale = loops == 0.0f ? b / a : originalTimeScale;
}

engine::Routine StepObstacle::doDisarm() {
  disarming_ = true;
  co_await engine::nextFrame();
  // allowKilling may have been cleared during the awaited frame; the pace is then left alone.
  if (!allowKilling) co_return;
  if (updater) {
    StepTimelineUpdater* u = updater.get();
    engine::Tweens::to([u] { return u->timeScale; }, [u](float v) { u->timeScale = v; }, originalTimeScale,
                       kDisarmSeconds)
        .setTarget(u);
  }
  // Takes effect at once, without waiting for the tween, so contacts are ignored while the pace is
  // still recovering.
  allowKilling = false;
}

}  // namespace vandoly
