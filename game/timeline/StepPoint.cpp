/*
 * Reads a point's step time as global seconds through its enclosing step and, while the playhead
 * is inside the lead-up window, passes the fraction covered to fade().
 */
#include "game/timeline/StepPoint.h"

#include "game/common/TransformUtils.h"
#include "game/timeline/Step.h"

namespace vandoly {

void StepPoint::onCreate() { step = TransformUtils::findParent<Step>(&transform(), true); }

float StepPoint::globalTimeRespectingEase(float t) const {
  return step ? step->getGlobalTimeRespectingEaseVeryExpensiveCall(t) : 0.0f;
}

bool StepPoint::isActive(float globalTime) {
  return getStepGlobalTimeStart() <= globalTime && globalTime <= getStepGlobalTime();
}

bool StepPoint::tryActivate(float globalTime) {
  if (!isActive(globalTime)) return false;
  const float start = getStepGlobalTimeStart();
  // A window from 4 s to 6 s at globalTime 5 fades at 0.5.
  const float window = getStepGlobalTime() - start;
  // An empty window is only ever entered at its end.
  fade(window > 0.0f ? (globalTime - start) / window : 1.0f);
  return true;
}

}  // namespace vandoly
