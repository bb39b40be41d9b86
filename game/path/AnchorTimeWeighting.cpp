/*
 * Precomputes, for each anchor after the first, its share of the path's length and its running
 * weight, then maps a time by finding its segment and interpolating the weights.
 */
#include "game/path/AnchorTimeWeighting.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "game/path/BezierPath.h"

namespace vandoly {

AnchorTimeWeighting::AnchorTimeWeighting(const BezierPath& path) {
  const int anchors = path.NumAnchorPoints();
  hasSegments_ = anchors >= 2;
  if (!hasSegments_) return;
  length_ = path.GetLength();
  totalWeight_ = path.GetTotalAnchorTimeWeight();
  float travelled = 0.0f;
  float weight = 0.0f;
  for (int i = 1; i < anchors; ++i) {
    travelled += engine::math::distance(path.GetAnchorPoint(i - 1), path.GetAnchorPoint(i));
    weight += path.GetAnchorTimeWeight(i);
    // Distances are never negative, so the fractions never decrease, which the binary search in
    // `weightedTime` relies on.
    fractions_.push_back(length_ > 0.0f ? travelled / length_ : 0.0f);
    weightsUpTo_.push_back(weight);
  }
}

float AnchorTimeWeighting::weightedTime(float time) const {
  if (!hasSegments_) return 1.0f;
  const float t = engine::math::clamp01(time);
  if (length_ <= 0.0f || totalWeight_ == 0.0f) return t;

  // The first anchor at or past t ends the segment t lies in.
  const auto end = std::lower_bound(fractions_.begin(), fractions_.end(), t);
  if (end == fractions_.end()) return 1.0f;
  const size_t k = static_cast<size_t>(end - fractions_.begin());
  const float startFraction = k == 0 ? 0.0f : fractions_[k - 1];
  const float startWeight = k == 0 ? 0.0f : weightsUpTo_[k - 1];
  const float endFraction = fractions_[k];
  // Coincident anchors span no time: t sits at the segment's start.
  const float within = endFraction > startFraction ? (t - startFraction) / (endFraction - startFraction) : 0.0f;
  // Take fractions 0.25 and 1, running weights 1 and 3, and a total of 4. Time 0.625 lies halfway
  // through the second segment, so the result is (1 + 2 * 0.5) / 4 = 0.5.
  return (startWeight + (weightsUpTo_[k] - startWeight) * within) / totalWeight_;
}

}  // namespace vandoly
