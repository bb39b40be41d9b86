/*
 * Records the target's starting position and the starting midpoint once, then places the target
 * from them every frame.
 */
#include "game/components/KeepTransformBetweenTwoTransforms.h"

namespace vandoly {

void KeepTransformBetweenTwoTransforms::onCreate() {
  if (!target || !betweenA || !betweenB) return;
  originalPosition = target->position();
  originalAveragePosition = midpoint();
  originalDistanceToAverage = originalPosition.y - originalAveragePosition.y;
}

void KeepTransformBetweenTwoTransforms::onLateUpdate() {
  if (!target || !betweenA || !betweenB) return;
  const engine::Vec3 m = midpoint();
  // A midpoint that went from x 2 to x 5 shifts a target created at x 10 to x 13.
  target->setPosition(preserveOriginalOffset ? originalPosition + (m - originalAveragePosition) : m);
}

}  // namespace vandoly
