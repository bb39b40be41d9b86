/*
 * Carries out a failure for whichever character the context names, with extra feedback and the
 * rewind reserved for the level's player. fail() stores the time of death first, and startRewind()
 * then sets up a slider from the global time of the hit. PlayerCharacter later reports recovery
 * against that stored time, and the finish is written back as recoveryTime, which diedRecently()
 * reads.
 */
#include "game/timeline/PlayerFailureBehavior.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "game/feedback/VibrationManager.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepObstacle.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"
#include "game/timeline/TimelineProgressSlider.h"

namespace vandoly {
namespace {
constexpr int kObstacleSearchDepth = 10;
}  // namespace

void PlayerFailureBehavior::fail(FailureContext& context) {
  Character* failing = context.player.get();
  if (!failing) return;
  // Taken before the rewind is set up, since recovery is measured as distance from this point.
  if (Timeline* t = failing->timeline()) failing->dieTime = t->time;
  PlayerCharacter* levelPlayer = failing->levelPlayer();
  if (failing == levelPlayer) {
    VibrationManager::vibrateFailure();
    CharacterTemplates::shakeCamera(failing->effectParent());
    if (!allowRewinding) {
      if (levelPlayer->updater) levelPlayer->updater->autoplay = false;
    } else if (!getComponent<TimelineProgressSlider>()) {
      startRewind(*levelPlayer, context);
    }
  }
  deactivateObstacles();
}

void PlayerFailureBehavior::startRewind(PlayerCharacter& player, const FailureContext& context) {
  Timeline* t = player.timeline();
  const float hitTime = t ? t->getGlobalTime() : 0.0f;
  auto* slider = object().addComponent<TimelineProgressSlider>();
  slider->timeRange = RangedFloat(0.0f, hitTime);
  slider->character = &player;
  // Zero is a valid target here, but means none on an obstacle. An obstacle's setting wins over
  // this one, and its absolute time over its relative one: hit at 12 s with 3 s back aims at 9 s.
  if (forceRewindToGlobalTimeWhenHit >= 0.0f) slider->forceRewindToGlobalTimeWhenHit = forceRewindToGlobalTimeWhenHit;
  if (const StepObstacle* obstacle = context.obstacle.get()) {
    if (obstacle->forceRewindToGlobalTimeWhenHit > 0.0f)
      slider->forceRewindToGlobalTimeWhenHit = obstacle->forceRewindToGlobalTimeWhenHit;
    else if (obstacle->forceRewindBySeconds > 0.0f)
      slider->forceRewindToGlobalTimeWhenHit = hitTime - obstacle->forceRewindBySeconds;
  }
}

void PlayerFailureBehavior::deactivateObstacles() {
  std::vector<StepObstacle*> obstacles;
  TransformUtils::findAll<StepObstacle>(transform(), obstacles, kObstacleSearchDepth);
  for (StepObstacle* o : obstacles) o->active = false;
}

void PlayerFailureBehavior::setRecoverProgress(PlayerCharacter& player, float progress, float /*recoverDuration*/) {
  // Clamping lets progress beyond 1 count as recovered, so recoveryTime moves on with each further
  // change while the player is dead.
  if (engine::math::approximately(engine::math::clamp01(progress), 1.0f)) player.recoveryTime = engine::Time::time();
}

}  // namespace vandoly
