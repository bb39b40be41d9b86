/*
 * Reports the remaining share of a wait that begins on start.
 */
#include "game/timeline/TimedProgressProvider.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace vandoly {

void TimedProgressProvider::onStart() { startTimestamp = engine::Time::time(); }

float TimedProgressProvider::getProgress() {
  const auto elapsed =
      guard_.divide(*this, "requiredDuration", engine::Time::time() - startTimestamp, requiredDuration);
  // One second into a 4 s wait gives 0.75; without a quotient the full 1 is reported.
  return elapsed ? std::max(0.0f, 1.0f - *elapsed) : 1.0f;
}

}  // namespace vandoly
