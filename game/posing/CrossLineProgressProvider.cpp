/*
 * Measures how much of the way to a line on one axis is left, with the work done in end-of-frame
 * routines. onStart reads the line and starts the routine that records the original distance. From
 * then on getProgress queues evaluate, which divides the distance still open by the recorded one.
 * Positions of the line and the moved object go through getPosition, so both are compared in the
 * same space.
 */
#include "game/posing/CrossLineProgressProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CrossLineProgressProvider, ProgressProvider> registration(
    "CrossLineProgressProvider", [](auto& t) {
      t.field("targetPoint", &CrossLineProgressProvider::targetPoint)
          .field("optionalOriginReferenceTransform", &CrossLineProgressProvider::optionalOriginReferenceTransform)
          .field("mustBeGreaterThan", &CrossLineProgressProvider::mustBeGreaterThan)
          .field("movedObject", &CrossLineProgressProvider::movedObject)
          .field("axis", &CrossLineProgressProvider::axis)
          .field("optionalRelativeLocalSpaceTransform",
                 &CrossLineProgressProvider::optionalRelativeLocalSpaceTransform);
    });

constexpr int kSettleFrames = 4;

}  // namespace

// Works on a copy because component hands out a writable pointer.
float CrossLineProgressProvider::valueOn(const engine::Vec3& p, Axis axis) {
  engine::Vec3 copy = p;
  const float* v = component(copy, axis);
  return v ? *v : 0.0f;
}

float* CrossLineProgressProvider::component(engine::Vec3& p, Axis axis) {
  switch (axis) {
    case Axis::X: return &p.x;
    case Axis::Y: return &p.y;
    case Axis::Z: return &p.z;
  }
  return nullptr;
}

engine::Vec3 CrossLineProgressProvider::getPosition(const engine::Transform& t) const {
  if (const engine::Transform* space = optionalRelativeLocalSpaceTransform.get())
    return space->inverseTransformPoint(t.position());
  return t.position();
}

float CrossLineProgressProvider::getCurrentValue() const {
  return movedObject ? valueOn(getPosition(*movedObject), axis) : 0.0f;
}

void CrossLineProgressProvider::recalculateThreshold() {
  if (targetPoint) threshold = valueOn(getPosition(*targetPoint), axis);
}

// Both comparisons are strict: an object exactly on the line has not crossed.
bool CrossLineProgressProvider::isCrossedLine(float movedObjectValue, float linedValue) const {
  return mustBeGreaterThan ? movedObjectValue > linedValue : movedObjectValue < linedValue;
}

engine::Vec3 CrossLineProgressProvider::getTargetPosition() const {
  return targetPoint ? targetPoint->position() : engine::Vec3(0.0f);
}

void CrossLineProgressProvider::onStart() {
  if (!targetPoint || !movedObject) {
    engine::Log::error("CrossLineProgressProvider on \"" + object().name() +
                       "\": targetPoint and movedObject must both be set; it reports 1 (nothing done)");
    return;
  }
  recalculateThreshold();
  lastProgress = 1.0f;
  startRoutine(doEvaluateOriginalDistance());
}

engine::Routine CrossLineProgressProvider::doEvaluateOriginalDistance() {
  for (int i = 0; i < kSettleFrames; ++i) co_await engine::endOfFrame();
  const float start = optionalOriginReferenceTransform ? valueOn(optionalOriginReferenceTransform->position(), axis)
                                                       : getCurrentValue();
  originalDistanceBetweenMovedObjectAndTargetAxisPoint = threshold - start;
  // Set last, because evaluate reports 1 until the distance it divides by is known.
  initialized = true;
}

// Routines stop with the object; a pending evaluation goes with them.
void CrossLineProgressProvider::onDeactivate() {
  ProgressProvider::onDeactivate();
  // A flag left true would keep getProgress from ever queuing another evaluation after
  // reactivation.
  evaluationPending_ = false;
}

float CrossLineProgressProvider::getProgress() {
  // One evaluation a frame serves every read of that frame.
  if (!evaluationPending_ && object().activeInHierarchy()) {
    evaluationPending_ = true;
    startRoutine(doEvaluateProgress());
  }
  return lastProgress;
}

engine::Routine CrossLineProgressProvider::doEvaluateProgress() {
  co_await engine::endOfFrame();
  // Cleared before evaluating, so the next read can queue a new evaluation.
  evaluationPending_ = false;
  evaluate();
}

void CrossLineProgressProvider::evaluate() {
  if (!initialized || !movedObject || !targetPoint) {
    lastProgress = 1.0f;
    return;
  }
  // The line is read again each time, so a moving targetPoint carries it along.
  recalculateThreshold();
  const float v = getCurrentValue();
  if (isCrossedLine(v, threshold)) {
    lastProgress = 0.0f;
  } else if (originalDistanceBetweenMovedObjectAndTargetAxisPoint == 0.0f) {
    // Started on the line: nothing to measure against until it is crossed.
    lastProgress = 1.0f;
  } else {
    // With the line at 5 and a start at 1 the original distance is 4: at 2 this gives 3/4 = 0.75,
    // and at -3 it gives 2, capped to 1. The absolute value lets either direction of travel count
    // the same.
    lastProgress = std::min(std::fabs((threshold - v) / originalDistanceBetweenMovedObjectAndTargetAxisPoint), 1.0f);
  }
}

}  // namespace vandoly
