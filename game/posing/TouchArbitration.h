#pragma once
// The rule that settles overlapping touches: a touch-down reaches every guide
// point of a plane (and of overlapping planes), so once the points have
// decided whether they hold the finger, only the one whose control point is
// nearest the finger keeps it. Equal distances keep the earlier point.
#include <vector>

#include "engine/core/Ref.h"

namespace vandoly {

class GuidePoint;

class TouchArbitration {
 public:
  // Cancels the touch of every holding point but the nearest, which it
  // returns; null when no point holds the finger.
  static GuidePoint* keepNearest(const std::vector<engine::Ref<GuidePoint>>& guidePoints);
};

}  // namespace vandoly
