/*
 * Counts the guide points marked autocompleted and returns the share still open, so progress falls
 * towards 0 as they complete.
 */
#include "game/posing/AutocompletedGuidePointsProgressProvider.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<AutocompletedGuidePointsProgressProvider, ProgressProvider> registration(
    "AutocompletedGuidePointsProgressProvider",
    [](auto& t) { t.field("guidePoints", &AutocompletedGuidePointsProgressProvider::guidePoints); });

}  // namespace

float AutocompletedGuidePointsProgressProvider::getProgress() {
  int completed = 0;
  // An empty entry is never completed but still counts in the size, which keeps progress above 0.
  for (const auto& point : guidePoints)
    if (point && point->autocompleted) ++completed;
  // One of four done gives 1 - 0.25 = 0.75.
  const auto done = guard_.divide(*this, "the number of guidePoints", static_cast<float>(completed),
                                  static_cast<float>(guidePoints.size()));
  return done ? 1.0f - *done : 1.0f;
}

}  // namespace vandoly
