#include "game/timeline/OrProgressProvider.h"

#include <algorithm>

namespace vandoly {

float OrProgressProvider::getProgress() {
  float smallest = 1.0f;
  forEachProgress([&](float p) { smallest = std::min(smallest, p); });
  return smallest - leniency;
}

}  // namespace vandoly
