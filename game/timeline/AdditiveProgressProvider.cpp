/*
 * Sums what each member has completed: members at 0.75 and 0.5 give 0.25.
 */
#include "game/timeline/AdditiveProgressProvider.h"

namespace vandoly {

float AdditiveProgressProvider::getProgress() {
  float done = 0.0f;
  forEachProgress([&](float p) { done += 1.0f - p; });
  lastProgress = 1.0f - done;
  return lastProgress;
}

}  // namespace vandoly
