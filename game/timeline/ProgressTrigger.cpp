/*
 * Stores the new state before telling listeners, so isInRange agrees with them.
 */
#include "game/timeline/ProgressTrigger.h"

namespace vandoly {

void ProgressTrigger::setInRange(bool value) {
  if (value == inRange) return;
  inRange = value;
  listeners.invoke(value);
}

}  // namespace vandoly
