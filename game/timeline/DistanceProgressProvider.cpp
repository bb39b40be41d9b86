/*
 * Measures how far an object has moved into a sphere, relative to the depth it started from.
 * onStart launches a routine that fixes that starting depth once the scene has settled, and
 * getProgress compares the current depth with it.
 */
#include "game/timeline/DistanceProgressProvider.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace vandoly {

// Both references must be set. With radius 2, distance 0.5 and leniency 0.1 the depth is 1.4;
// outside the sphere it is negative.
float DistanceProgressProvider::depth() {
  lastMovedObjectPosition = movedObject->position();
  const IgnoredAxes ignored{ignoreXAxisDistance, ignoreYAxisDistance, ignoreZAxisDistance};
  return radius - engine::math::magnitude(ignored.masked(target->position() - lastMovedObjectPosition)) -
         leniencyDistance;
}

void DistanceProgressProvider::onStart() {
  if (!target || !movedObject) {
    engine::Log::error("DistanceProgressProvider on \"" + object().name() +
                       "\": target and movedObject must both be set; it reports 1 (nothing done)");
    return;
  }
  startRoutine(doStart());
}

engine::Routine DistanceProgressProvider::doStart() {
  radius = transform().localScale().x * 0.5f;
  // A provisional depth, so getProgress has something to divide by during the frames waited below.
  originalDistanceToRadiusBounds = depth();
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  float start = depth();
  if (leniencyDistance > 0.0f) start -= leniencyDistance;
  originalDistanceToRadiusBounds = start <= 0.0f ? minOriginalDistanceToRadiusBounds : start;
}

float DistanceProgressProvider::getProgress() {
  if (originalDistanceToRadiusBounds == 0.0f || !target || !movedObject) return 1.0f;
  // With radius 2 and a starting depth of 0.5 the divisor is 1.5, so a depth of 0.75 leaves 0.5
  // remaining.
  const auto reached =
      guard_.divide(*this, "radius − the starting depth", depth(), radius - originalDistanceToRadiusBounds);
  if (!reached) return 1.0f;
  lastProgress = 1.0f - engine::math::clamp01(*reached);
  return lastProgress;
}

}  // namespace vandoly
