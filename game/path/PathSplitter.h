#pragma once
// Samples a BezierPath into a polyline, in the path's local space.
#include <vector>

#include "engine/math/Types.h"
#include "game/path/MinMax3D.h"

namespace vandoly {

class BezierPath;

// The sampler's output; VertexPath builds its arrays from it.
struct PathSplitData {
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec3> tangents;  // unit
  std::vector<float> cumulativeLength;
  // Index of each anchor's vertex: the start, then one entry per segment end.
  std::vector<int> anchorVertexMap;
  MinMax3D minMax;
};

// Both throw std::invalid_argument for a path without a segment.
class PathSplitter {
 public:
  // Each segment is walked in steps of 1 / ceil(estimated length x accuracy).
  // A vertex is kept where the curve turns by more than maxAngleError degrees
  // and at least minVertexDst has passed since the last vertex, and at the end.
  static PathSplitData splitByAngleError(const BezierPath& path, float maxAngleError, float minVertexDst,
                                         float accuracy);
  // Vertices every `spacing` along the walk, and at the end.
  static PathSplitData splitEvenly(const BezierPath& path, float spacing, float accuracy);
};

}  // namespace vandoly
