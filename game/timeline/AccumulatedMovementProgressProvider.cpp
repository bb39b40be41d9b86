/*
 * Sums the distance moved between successive reads of the progress. onStart launches a routine
 * that takes the baseline positions, and until it sets initialized, getProgress answers 1 and adds
 * nothing. After that, each read made within bounds adds the step since the last recorded
 * positions and moves those positions forward, so reading the progress changes state.
 */
#include "game/timeline/AccumulatedMovementProgressProvider.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"

namespace vandoly {

using engine::math::distance;

bool AccumulatedMovementProgressProvider::withinBounds() const {
  if (!mustBeWithinBounds) return true;
  // The comparison is strict: with a local X scale of 2 the radius is 1, and a distance of exactly
  // 1 is outside.
  return movedTransform &&
         distance(movedTransform->position(), transform().position()) < transform().localScale().x * 0.5f;
}

void AccumulatedMovementProgressProvider::onStart() {
  if (!movedTransform) {
    engine::Log::error("AccumulatedMovementProgressProvider on \"" + object().name() +
                       "\": movedTransform is not set; it reports 1 (nothing done)");
    return;
  }
  startRoutine(doStart());
}

// Positions are taken again once the first frames have posed the scene, so
// that settling does not count as motion.
engine::Routine AccumulatedMovementProgressProvider::doStart() {
  lastPosition = movedTransform->position();
  for (int i = 0; i < 3; ++i) co_await engine::nextFrame();
  co_await engine::endOfFrame();
  recordPositions();
  initialized = true;
}

void AccumulatedMovementProgressProvider::recordPositions() {
  if (movedTransform) lastPosition = movedTransform->position();
  optionalAdditionalPositions.clear();
  // An unset entry still pushes a zero vector, so index i here keeps matching index i of the
  // transform list.
  for (const engine::Ref<engine::Transform>& t : optionalAdditionalMovedTransforms)
    optionalAdditionalPositions.push_back(t ? t->position() : engine::Vec3{0.0f});
}

void AccumulatedMovementProgressProvider::accumulate() {
  if (movedTransform) {
    accumulatedDistance += distance(lastPosition, movedTransform->position());
    lastPosition = movedTransform->position();
  }
  // The list may have grown since the start; a new transform starts from where it stands.
  for (size_t i = 0; i < optionalAdditionalMovedTransforms.size(); ++i) {
    const engine::Ref<engine::Transform>& t = optionalAdditionalMovedTransforms[i];
    if (!t) continue;
    // The new slot is filled with the current position, so the step added below is 0 for it.
    if (i >= optionalAdditionalPositions.size()) optionalAdditionalPositions.resize(i + 1, t->position());
    accumulatedDistance += distance(optionalAdditionalPositions[i], t->position());
    optionalAdditionalPositions[i] = t->position();
  }
}

float AccumulatedMovementProgressProvider::getProgress() {
  if (!initialized) return 1.0f;
  if (withinBounds()) accumulate();
  // The test for 0 avoids a division by zero. With 3 travelled of 4 required the result is 0.25.
  lastProgress = requiredDistance == 0.0f ? 1.0f : 1.0f - accumulatedDistance / requiredDistance;
  return lastProgress;
}

}  // namespace vandoly
