/*
 * Measures how much of the way to a target is left. The start routine fixes the reference
 * distance, tick() then stores the ratio in the phase that updateType selects, and getProgress()
 * only hands out the stored value.
 */
#include "game/timeline/VicinityProgressProvider.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace vandoly {

// With Y ignored, a target at (3, 5, 0) and a moved object at (1, 2, 0) give (3, 2, 0).
engine::Vec3 VicinityProgressProvider::getTargetPosition() const {
  if (!target) return movedObject ? movedObject->position() : engine::Vec3{0.0f};
  return movedObject ? ignoredAxes().blended(target->position(), movedObject->position()) : target->position();
}

// Goes negative inside the leniency distance; the clamp in tick() turns that into 0.
float VicinityProgressProvider::distance() {
  lastMovedObjectPosition = movedObject->position();
  return engine::math::magnitude(ignoredAxes().masked(target->position() - lastMovedObjectPosition)) - leniencyDistance;
}

void VicinityProgressProvider::onStart() {
  if (!target || !movedObject) {
    engine::Log::error("VicinityProgressProvider on \"" + object().name() +
                       "\": target and movedObject must both be set; it reports 1 (nothing done)");
    return;
  }
  startRoutine(doStart());
}

// The scene settles over the first frames (poses, IK, generated content), so
// the starting distance is taken again once it has.
engine::Routine VicinityProgressProvider::doStart() {
  originalDistanceFromTarget = distance();
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  for (int i = 0; i < 3; ++i) co_await engine::endOfFrame();
  initialized = true;
  float start = distance();
  if (leniencyDistance > 0.0f) start -= leniencyDistance;
  if (maxOriginalDistanceFromTarget > 0.0f && start > maxOriginalDistanceFromTarget)
    start = maxOriginalDistanceFromTarget;
  originalDistanceFromTarget = start;
  // The other phases arrive through the update overrides, but the end of a frame has to be
  // awaited.
  if (updateType == UpdateType::EndOfFrame) startRoutine(doTickAtEndOfFrames());
  tick();
}

engine::Routine VicinityProgressProvider::doTickAtEndOfFrames() {
  for (;;) {
    co_await engine::endOfFrame();
    tick();
  }
}

void VicinityProgressProvider::tick() {
  if (!initialized || originalDistanceFromTarget == 0.0f || !target || !movedObject) return;
  // A starting distance of 10 with 4 left gives 0.4.
  lastProgress = engine::math::clamp01(distance() / originalDistanceFromTarget);
}

float VicinityProgressProvider::getProgress() {
  return initialized && originalDistanceFromTarget != 0.0f ? lastProgress : 1.0f;
}

}  // namespace vandoly
