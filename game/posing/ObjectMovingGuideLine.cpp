/*
 * Collects the two side writes of a guide line into a signed ratio that takeRatio hands out and
 * resets.
 */
#include "game/posing/ObjectMovingGuideLine.h"

namespace vandoly {

void ObjectMovingGuideLine::onStart() {
  BlendShapeGuideLine::onStart();
  // Set after the base's start, so these values stand whatever it did.
  avoidUpdatingBlendShapeIfControlPointUnchanged = false;
  positiveBlendShapeIndex = kPositiveIndex;
  negativeBlendShapeIndex = kNegativeIndex;
}

void ObjectMovingGuideLine::setBlendShapeValue(int index, float value) {
  if (index == positiveBlendShapeIndex) positiveWrite_ = value;
  else negativeWrite_ = value;
  // Recomputed on each write, so order does not matter: 0 and 0.6 on the negative side give -0.6
  // either way.
  updatedRatio = positiveWrite_ - negativeWrite_;
}

float ObjectMovingGuideLine::takeRatio() {
  const float ratio = updatedRatio;
  updatedRatio = positiveWrite_ = negativeWrite_ = 0.0f;
  return ratio;
}

}  // namespace vandoly
