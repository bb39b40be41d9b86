/*
 * Finds the nearest holder in one pass, cancelling each loser as soon as it is beaten.
 */
#include "game/posing/TouchArbitration.h"

#include "game/posing/GuidePoint.h"

namespace vandoly {

GuidePoint* TouchArbitration::keepNearest(const std::vector<engine::Ref<GuidePoint>>& guidePoints) {
  GuidePoint* best = nullptr;
  float bestDistance = 0.0f;
  for (const engine::Ref<GuidePoint>& ref : guidePoints) {
    GuidePoint* point = ref.get();
    if (!point || !point->isTouchDown) continue;
    const float d = point->getTouchDistanceToControlPoint();
    // With distances 3, 2, 2 the second point displaces and cancels the first, then the third is
    // cancelled because 2 < 2 fails.
    if (!best || d < bestDistance) {
      if (best) best->cancelTouch();
      best = point;
      bestDistance = d;
    } else {
      point->cancelTouch();
    }
  }
  return best;
}

}  // namespace vandoly
