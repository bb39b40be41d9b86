/*
 * Compares the pins' present distance with the one stored on start; a missing pin gives 1.
 */
#include "game/timeline/AnimatorBonePinRotationProgressProvider.h"

#include "engine/math/Vector.h"

namespace vandoly {

float AnimatorBonePinRotationProgressProvider::currentDistance() const {
  return engine::math::distance(target->anchoredPosition(), movedObject->anchoredPosition());
}

void AnimatorBonePinRotationProgressProvider::onStart() {
  if (target && movedObject) originalDistance = currentDistance();
}

float AnimatorBonePinRotationProgressProvider::getProgress() {
  if (!target || !movedObject) return 1.0f;
  const float current = currentDistance();
  if (current > originalDistance) return 1.0f;
  // A start distance of 200 and a current one of 50 give 0.25. A zero divisor gets here only when
  // both distances are 0.
  return guard_.divide(*this, "the pins' starting distance", current, originalDistance).value_or(1.0f);
}

}  // namespace vandoly
