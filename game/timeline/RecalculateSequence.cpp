/*
 * Asks the sequence to recalculate on start; an unset reference does nothing.
 */
#include "game/timeline/RecalculateSequence.h"

#include "game/timeline/StepSequence.h"

namespace vandoly {

void RecalculateSequence::onStart() {
  if (sequence) sequence->recalculateSequence();
}

}  // namespace vandoly
