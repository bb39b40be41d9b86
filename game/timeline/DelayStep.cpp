/*
 * Advances a step's clock without a pose, storing the time before the sequence is told.
 */
#include "game/timeline/DelayStep.h"

namespace vandoly {

void DelayStep::setTime(float time, float optionalGlobalTime) {
  lastTime = debugTime = time;
  notifySequence(time, optionalGlobalTime);
}

}  // namespace vandoly
