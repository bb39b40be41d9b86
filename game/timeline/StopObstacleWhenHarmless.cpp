/*
 * Disarms the obstacle on start, then watches its timeline each frame until the phase since the
 * harmless time wraps, sets the updater's time scale to 0 and removes itself.
 */
#include "game/timeline/StopObstacleWhenHarmless.h"

#include <cmath>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "game/timeline/StepObstacle.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void StopObstacleWhenHarmless::onStart() {
  obstacle = getComponent<StepObstacle>();
  if (!obstacle) return;
  updater = obstacle->updater;
  timeline = updater ? updater->timeline() : nullptr;
  // Seeded with the current phase so that the first update does not mistake its start for a wrap.
  previousTime = phase();
  obstacle->allowKilling = false;
  obstacle->clearStepPoint();
}

float StopObstacleWhenHarmless::phase() const {
  if (!timeline || !obstacle) return 0.0f;
  // Adding 2 keeps the fmod operand positive: time 0.1 with harmless time 0.8 gives 1.3, so phase
  // 0.3.
  return std::fmod(timeline->time - obstacle->harmlessTime + 2.0f, 1.0f);
}

void StopObstacleWhenHarmless::onUpdate() {
  const float p = phase();
  // The phase wraps when the timeline passes the harmless time.
  if (!engine::math::approximately(p, previousTime) && p < previousTime && updater) {
    updater->timeScale = 0.0f;
    engine::destroy(this);
  }
  previousTime = p;
}

}  // namespace vandoly
