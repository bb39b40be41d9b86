/*
 * Averages the members in one pass: 1, 0.5 and 0 give 0.5. The count guards the division.
 */
#include "game/timeline/AndProgressProvider.h"

namespace vandoly {

float AndProgressProvider::getProgress() {
  float sum = 0.0f;
  int count = 0;
  forEachProgress([&](float p) {
    sum += p;
    ++count;
  });
  lastProgress = count > 0 ? sum / static_cast<float>(count) : 1.0f;
  return lastProgress;
}

}  // namespace vandoly
