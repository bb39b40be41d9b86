/*
 * Walks a Bezier path segment by segment in small steps of t and keeps some samples as vertices,
 * with tangent, running length and bounds. Walk holds the loop and the output; each splitting
 * method passes it a lambda that decides whether a sample becomes a vertex. The lambda has to set
 * previous at every sample, since the next distance is measured from it.
 */
#include "game/path/PathSplitter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/math/Vector.h"
#include "game/path/BezierPath.h"
#include "game/path/CubicBezier.h"

namespace vandoly {

using engine::Vec3;
using engine::math::distance;
using engine::math::normalized;

namespace {

// The walk state both samplers share.
class Walk {
 public:
  explicit Walk(const BezierPath& path) : path_(path) {
    if (path.NumSegments() < 1) throw std::invalid_argument("Path requires at least 2 anchor points.");
    const Vec3 start = path.GetPoint(0);
    data_.vertices.push_back(start);
    data_.tangents.push_back(normalized(CubicBezier::evaluateDerivative(path.GetPointsInSegment(0), 0.0f)));
    data_.cumulativeLength.push_back(0.0f);
    data_.anchorVertexMap.push_back(0);
    data_.minMax.AddValue(start);
    previous = start;
    lastAdded = start;
  }

  // Calls step(segment, t, increment, isLastPointOnPath) at every sub-sample;
  // step may move t back one increment to revisit it.
  template <typename Step>
  PathSplitData run(float accuracy, Step step) {
    const int segments = path_.NumSegments();
    for (int s = 0; s < segments; ++s) {
      const CubicBezier::Segment segment = path_.GetPointsInSegment(s);
      // At least one step, so a segment of no length still ends the path.
      const float divisions = std::max(std::ceil(CubicBezier::estimateLength(segment) * accuracy), 1.0f);
      const float increment = 1.0f / divisions;
      for (float t = increment; t <= 1.0f; t += increment) {
        // Summed increments round, so the path's last sample is recognised by the following step
        // passing 1 and is then set to exactly 1.
        const bool isLastPointOnPath = t + increment > 1.0f && s == segments - 1;
        if (isLastPointOnPath) t = 1.0f;
        step(segment, t, increment, isLastPointOnPath);
      }
      // An inner anchor need not have a vertex of its own: it takes the latest vertex placed, so a
      // segment that added none repeats the index before it.
      data_.anchorVertexMap.push_back(static_cast<int>(data_.vertices.size()) - 1);
    }
    return std::move(data_);
  }

  void addVertex(const CubicBezier::Segment& segment, const Vec3& point, float t) {
    // Lengths are straight distances between kept vertices, not arc lengths of the curve.
    pathLength_ += distance(lastAdded, point);
    data_.cumulativeLength.push_back(pathLength_);
    data_.vertices.push_back(point);
    data_.tangents.push_back(normalized(CubicBezier::evaluateDerivative(segment, t)));
    data_.minMax.AddValue(point);
    distanceSinceLastVertex = 0.0f;
    lastAdded = point;
  }

  Vec3 previous;
  Vec3 lastAdded;
  float distanceSinceLastVertex = 0.0f;

 private:
  const BezierPath& path_;
  PathSplitData data_;
  float pathLength_ = 0.0f;
};

// How far the curve bends at b on the way from a to c, in degrees.
float bendAngle(const Vec3& a, const Vec3& b, const Vec3& c) { return 180.0f - engine::math::angle(a - b, c - b); }

}  // namespace

PathSplitData PathSplitter::splitByAngleError(const BezierPath& path, float maxAngleError, float minVertexDst,
                                              float accuracy) {
  Walk walk(path);
  return walk.run(accuracy, [&](const CubicBezier::Segment& segment, float& t, float increment, bool isLast) {
    const Vec3 point = CubicBezier::evaluatePoint(segment, t);
    const Vec3 next = CubicBezier::evaluatePoint(segment, t + increment);
    // The bend from the previous sample catches a sharp corner; the bend from the last vertex
    // catches slow turning spread over many samples.
    const float angleError = std::max(bendAngle(walk.previous, point, next), bendAngle(walk.lastAdded, point, next));
    if ((angleError > maxAngleError && walk.distanceSinceLastVertex >= minVertexDst) || isLast) {
      walk.addVertex(segment, point, t);
    } else {
      walk.distanceSinceLastVertex += distance(point, walk.previous);
    }
    walk.previous = point;
  });
}

PathSplitData PathSplitter::splitEvenly(const BezierPath& path, float spacing, float accuracy) {
  // The spacing has to be above 0, or each move would be pulled back to the previous point and t
  // would not advance. With spacing 1 and 1.3 walked, the point moves back 0.3 and the same t is
  // tried again from there.
  Walk walk(path);
  return walk.run(accuracy, [&](const CubicBezier::Segment& segment, float& t, float increment, bool isLast) {
    Vec3 point = CubicBezier::evaluatePoint(segment, t);
    walk.distanceSinceLastVertex += distance(point, walk.previous);
    if (walk.distanceSinceLastVertex > spacing) {
      // Went past the spacing: step back onto it and revisit this t.
      const float overshoot = walk.distanceSinceLastVertex - spacing;
      point += normalized(walk.previous - point) * overshoot;
      t -= increment;
    }
    // The distance still has its value from before the step back, so a pulled-back point passes
    // this test.
    if (walk.distanceSinceLastVertex >= spacing || isLast) walk.addVertex(segment, point, t);
    walk.previous = point;
  });
}

}  // namespace vandoly
