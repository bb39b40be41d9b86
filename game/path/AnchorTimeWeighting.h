#pragma once
// The map from path time to anchor-weighted time of one Bezier path, built
// once so that many times can be mapped without walking the anchors again.
//
// Path time runs 0..1 by the straight distances between consecutive anchors
// (closing segment excluded). The segment ending at anchor i takes
// weight i / total weight of the weighted time; the first anchor's weight
// counts only in the total. Without two anchors every time maps to 1; without
// length or without weights (total 0) time maps to itself.
#include <vector>

namespace vandoly {

class BezierPath;

class AnchorTimeWeighting {
 public:
  explicit AnchorTimeWeighting(const BezierPath& path);

  // `time` is clamped to 0..1.
  float weightedTime(float time) const;

 private:
  bool hasSegments_ = false;
  float length_ = 0.0f;
  float totalWeight_ = 0.0f;
  // For anchors 1..last: the path time at the anchor and the weight summed
  // up to it (first anchor excluded).
  std::vector<float> fractions_;
  std::vector<float> weightsUpTo_;
};

}  // namespace vandoly
