/*
 * Turns sampled vertices into a path that can be queried by time, distance or nearness.
 * Construction takes over the sampler's arrays and derives length, times and normals; a path that
 * is not flat then gets its loop twist corrected, its weighted times computed and its anchors'
 * angles or rotations applied, in that order. Distances become times, and a binary search turns a
 * time into a vertex pair and a fraction for interpolation. Closest-point queries yield the same
 * kind of pair and fraction, so both families share the helpers. World results use a placement
 * built anew for the query.
 */
#include "game/path/VertexPath.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/path/AnchorTimeWeighting.h"
#include "game/path/BezierPath.h"
#include "game/path/PathPlacement.h"
#include "game/path/PathSplitter.h"

namespace vandoly {

using engine::Quat;
using engine::Vec3;
using engine::math::cross;
using engine::math::dot;
using engine::math::lerp;
using engine::math::normalized;

namespace {

// Brings t into 0..1. With Loop, -0.25 gains ceil(0.25) = 1 and becomes 0.75, while exactly 1
// becomes 0, the path's start; Stop keeps 1 as the end. With Reverse, 1.25 runs back to 0.75.
float applyEndOfPath(float t, EndOfPathInstruction end) {
  switch (end) {
    case EndOfPathInstruction::Loop:
      if (t < 0.0f) t += std::ceil(std::fabs(t));
      return std::fmod(t, 1.0f);
    case EndOfPathInstruction::Reverse:
      return engine::math::pingPong(t, 1.0f);
    case EndOfPathInstruction::Stop:
      break;
  }
  return engine::math::clamp01(t);
}

void logIfNan(const Vec3& normal) {
  if (std::isnan(normal.x)) engine::Log::info("Nan detected");
}

// Per-anchor data read leniently: content may hold shorter lists.
float anchorNormalAngle(const BezierPath& path, int anchor) {
  return static_cast<size_t>(anchor) < path.perAnchorNormalsAngle.size() ? path.GetAnchorNormalAngle(anchor) : 0.0f;
}
Vec3 anchorRotation(const BezierPath& path, int anchor) {
  return static_cast<size_t>(anchor) < path.perAnchorRotation.size() ? path.GetAnchorRotation(anchor) : Vec3(0.0f);
}

// The entries of the vertex pair, interpolated by the fraction between them.
template <typename V>
V between(const std::vector<V>& values, const TimeOnPathData& data) {
  return lerp(values[static_cast<size_t>(data.previousIndex)], values[static_cast<size_t>(data.nextIndex)],
              data.percentBetweenIndices);
}

// Of the vertex pair, the one the fraction lies nearer to (the first on a tie).
int nearerIndex(const TimeOnPathData& data) {
  return data.percentBetweenIndices > 0.5f ? data.nextIndex : data.previousIndex;
}

// Projects p onto the line and clamps to the ends. For a = (0, 0, 0), b = (4, 0, 0) and p = (1, 3,
// 0) the fraction is 4 / 16 = 0.25, giving (1, 0, 0). A segment of no length returns a, which
// avoids dividing by zero.
Vec3 closestPointOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab = b - a;
  const float lengthSquared = dot(ab, ab);
  if (lengthSquared == 0.0f) return a;
  return a + ab * engine::math::clamp01(dot(p - a, ab) / lengthSquared);
}

}  // namespace

// ---------------------------------------------------------------- construction

VertexPath::VertexPath(const BezierPath& bezierPath, engine::Transform* transform, float maxAngleError,
                       float minVertexDst)
    : VertexPath(bezierPath, transform,
                 PathSplitter::splitByAngleError(bezierPath, maxAngleError, minVertexDst, accuracy)) {}

// The lower limit keeps a zero or negative spacing from reaching the sampler, whose walk needs a
// positive one to advance.
VertexPath::VertexPath(const BezierPath& bezierPath, engine::Transform* transform, float vertexSpacing)
    : VertexPath(bezierPath, transform,
                 PathSplitter::splitEvenly(bezierPath, std::max(vertexSpacing, minVertexSpacing), accuracy)) {}

// Both public constructors end here. The arrays are moved out of split, so the body reads the
// members instead; only the bounds and the anchor map are still taken from split.
VertexPath::VertexPath(const BezierPath& bezierPath, engine::Transform* transform, PathSplitData split)
    : space_(bezierPath.space),
      isClosedLoop_(bezierPath.isClosed),
      localPoints_(std::move(split.vertices)),
      localTangents_(std::move(split.tangents)),
      cumulativeLengthAtEachVertex_(std::move(split.cumulativeLength)),
      transform_(transform) {
  const size_t n = localPoints_.size();
  length_ = cumulativeLengthAtEachVertex_.back();
  bounds_ = split.minMax.toBounds();
  const Vec3 size = bounds_.size();
  // Picks a reference that tends to stand across the path's main plane: a box of size (10, 0, 8)
  // takes kUp, while one of size (10, 8, 0) takes the reversed forward axis.
  up_ = size.z > size.y ? engine::kUp : -engine::kForward;

  times_.resize(n);
  // timeAtDistance divides by length_, so length_ has to be set before this loop. A path of zero
  // length gets time 0 at every vertex.
  for (size_t i = 0; i < n; ++i) times_[i] = timeAtDistance(cumulativeLengthAtEachVertex_[i]);
  timeWeights_.assign(n, 0.0f);

  if (space_ != PathSpace::xyz) {
    // cross(tangent, up) times -1 equals cross(up, tangent), the order used for normals that are
    // not flat. That is why the unflipped sign is -1 here but 1 in applyAnchorNormals. A flat path
    // stops after this, without anchor angles, anchor rotations or time weights.
    const float side = bezierPath.flipNormals ? 1.0f : -1.0f;
    localNormals_.resize(n);
    for (size_t i = 0; i < n; ++i) localNormals_[i] = cross(localTangents_[i], up_) * side;
    logIfNan(localNormals_[0]);
    return;
  }
  computeRotationMinimisingNormals();
  logIfNan(localNormals_[0]);
  if (isClosedLoop_) correctClosedLoopTwist();
  computeTimeWeights(bezierPath);
  // Runs last because the angle branch turns the normals already stored, which must have their
  // loop twist spread by then.
  applyAnchorNormals(bezierPath, split.anchorVertexMap);
}

void VertexPath::computeRotationMinimisingNormals() {
  // Double reflection: each step carries the previous frame along the chord,
  // then turns its tangent onto the new one, without twisting it.
  const size_t n = localPoints_.size();
  localNormals_.resize(n);
  // The axis is carried from vertex to vertex apart from the normals, which are rebuilt from it by
  // a cross product. It need not be square to the tangent.
  Vec3 axis = up_;
  localNormals_[0] = normalized(cross(axis, localTangents_[0]));
  for (size_t i = 1; i < n; ++i) {
    const Vec3 chord = localPoints_[i] - localPoints_[i - 1];
    const float chordSquared = dot(chord, chord);
    // Where a reflection is undefined (coincident vertices, or a tangent the
    // first reflection already matches) the frame stays where it was.
    if (chordSquared > 0.0f) {
      // Mirrors the axis in the plane square to the chord. The second mirroring below makes the
      // pair a rotation, so handedness is kept; one reflection alone would reverse it.
      const Vec3 reflectedAxis = axis - chord * (2.0f / chordSquared) * dot(chord, axis);
      const Vec3 reflectedTangent =
          localTangents_[i - 1] - chord * (2.0f / chordSquared) * dot(chord, localTangents_[i - 1]);
      const Vec3 turn = localTangents_[i] - reflectedTangent;
      const float turnSquared = dot(turn, turn);
      if (turnSquared > 0.0f) axis = reflectedAxis - turn * (2.0f / turnSquared) * dot(turn, reflectedAxis);
    }
    localNormals_[i] = normalized(cross(axis, localTangents_[i]));
  }
}

void VertexPath::correctClosedLoopTwist() {
  // The frame carried once around the loop comes back twisted; spread the
  // difference along the path so the normals meet at the join.
  const size_t n = localNormals_.size();
  const float error = engine::math::signedAngle(localNormals_[n - 1], localNormals_[0], localTangents_[0]);
  if (std::fabs(error) <= 0.1f) return;
  for (size_t i = 1; i < n; ++i) {
    // Vertex 0 is the reference and stays put. With 5 vertices and an error of 20 degrees,
    // vertices 1 to 4 turn by 5, 10, 15 and 20, so the last one takes the full correction.
    const float share = static_cast<float>(i) / static_cast<float>(n - 1);
    localNormals_[i] = engine::math::angleAxis(error * share, localTangents_[i]) * localNormals_[i];
  }
}

// Fills a second set of search keys, parallel to times_, so that a query can use either with the
// same vertices. The search relies on keys that do not decrease.
void VertexPath::computeTimeWeights(const BezierPath& bezierPath) {
  const AnchorTimeWeighting weighting(bezierPath);
  timeWeights_[0] = 0.0f;
  for (size_t i = 1; i < timeWeights_.size(); ++i)
    timeWeights_[i] = weighting.weightedTime(timeAtDistance(cumulativeLengthAtEachVertex_[i]));
}

void VertexPath::applyAnchorNormals(const BezierPath& bezierPath, const std::vector<int>& anchorVertexMap) {
  const float side = bezierPath.flipNormals ? -1.0f : 1.0f;
  const int segments = bezierPath.NumSegments();
  const int pairs = static_cast<int>(anchorVertexMap.size()) - 1;
  for (int k = 0; k < pairs; ++k) {
    // On a closed loop the last pair leads back to anchor 0: with 4 segments, k = 3 gives 0.
    const int k2 = isClosedLoop_ ? (k + 1) % segments : k + 1;
    // With the map {0, 4, 9}, the first pair covers vertices 0 to 3 and the last covers 4 to 9.
    const int first = anchorVertexMap[static_cast<size_t>(k)];
    // Each pair owns its vertices up to, not including, the next anchor's;
    // the last pair also owns the path's end.
    const int count = anchorVertexMap[static_cast<size_t>(k + 1)] - first + (k == pairs - 1 ? 1 : 0);
    // Runs from 0 to 1 inside the pair, so its last vertex already has the next anchor's full
    // value: 4 vertices get 0, 1/3, 2/3 and 1. A single vertex takes the first anchor's value,
    // which avoids 0 / 0.
    const auto share = [count](int j) {
      return count == 1 ? 0.0f : static_cast<float>(j) / static_cast<float>(count - 1);
    };

    if (bezierPath.useAnchorRotations) {
      const Quat from = engine::math::fromEuler(anchorRotation(bezierPath, k));
      const Quat to = engine::math::fromEuler(anchorRotation(bezierPath, k2));
      for (int j = 0; j < count; ++j) {
        Vec3& normal = localNormals_[static_cast<size_t>(first + j)];
        // Replaces the computed normal altogether; anchorRotationAt later reads this axis back as
        // its facing.
        normal = engine::math::nlerp(from, to, share(j)) * engine::kForward * side;
        logIfNan(normal);
      }
    } else {
      const float from = anchorNormalAngle(bezierPath, k) + bezierPath.globalNormalsAngle;
      const float to = anchorNormalAngle(bezierPath, k2) + bezierPath.globalNormalsAngle;
      // Takes the short way round: from 350 to 10 degrees is a turn of 20, not -340.
      const float turn = engine::math::deltaAngle(from, to);
      for (int j = 0; j < count; ++j) {
        const size_t v = static_cast<size_t>(first + j);
        localNormals_[v] = engine::math::angleAxis(from + turn * share(j), localTangents_[v]) * localNormals_[v] * side;
        logIfNan(localNormals_[v]);
      }
    }
  }
}

// ---------------------------------------------------------------- vertices

PathPlacement VertexPath::placement() const { return PathPlacement(transform_.get(), space_); }

// The index is not checked here or in the two methods below; it must lie in 0..NumPoints() - 1.
Vec3 VertexPath::GetPoint(int index) const { return placement().point(localPoints_[static_cast<size_t>(index)]); }
Vec3 VertexPath::GetTangent(int index) const {
  return placement().direction(localTangents_[static_cast<size_t>(index)]);
}
Vec3 VertexPath::GetNormal(int index) const { return placement().direction(localNormals_[static_cast<size_t>(index)]); }

// ---------------------------------------------------------------- by time

TimeOnPathData VertexPath::CalculatePercentOnPathData(const std::vector<float>& keys, float t,
                                                      EndOfPathInstruction end) const {
  t = applyEndOfPath(t, end);
  // Starts from the vertex expected if the keys were evenly spread, then halves the range. For
  // keys {0, 0.25, 0.5, 0.75, 1} and t = 0.6 the guess is 2; 0.5 is below t, so previous is 2,
  // then key 3 becomes next. The result is the pair 2, 3 with fraction 0.1 / 0.25 = 0.4.
  const int last = NumPoints() - 1;
  int previous = 0;
  int next = last;
  // A non-finite t (a caller's division by zero) starts the search at 0.
  const float guess = engine::math::roundHalfEven(t * static_cast<float>(last));
  int i = guess >= 0.0f ? static_cast<int>(std::fmin(guess, static_cast<float>(last))) : 0;
  while (true) {
    // A t equal to a key counts as at or before it, so t = 0 ends with both indices at 0.
    if (t <= keys[static_cast<size_t>(i)])
      next = i;
    else
      previous = i;
    i = (previous + next) / 2;
    if (next - previous <= 1) break;
  }
  const float fraction =
      engine::math::inverseLerp(keys[static_cast<size_t>(previous)], keys[static_cast<size_t>(next)], t);
  return {previous, next, fraction};
}

// The keys decide only which pair and fraction are found; plain and weighted queries interpolate
// the same points.
Vec3 VertexPath::pointAt(const std::vector<float>& keys, float t, EndOfPathInstruction end) const {
  const TimeOnPathData data = CalculatePercentOnPathData(keys, t, end);
  const PathPlacement world = placement();
  return lerp(world.point(localPoints_[static_cast<size_t>(data.previousIndex)]),
              world.point(localPoints_[static_cast<size_t>(data.nextIndex)]), data.percentBetweenIndices);
}

Quat VertexPath::anchorRotationAt(const std::vector<float>& keys, float t, EndOfPathInstruction end) const {
  const Vec3 facing = between(localNormals_, CalculatePercentOnPathData(keys, t, end));
  // Uses the transform's whole rotation, even for a flat path, where placement() keeps only the
  // turn about the plane's normal.
  const engine::Transform* placedBy = transform_.get();
  return engine::math::lookRotation(facing, engine::kUp) *
         (placedBy ? placedBy->rotation() : engine::identityRotation());
}

Vec3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const { return pointAt(times_, t, end); }

Vec3 VertexPath::GetPointAtDistance(float d, EndOfPathInstruction end) const {
  // The end rule is applied after the division, so it also covers distances beyond the path: on a
  // length of 8, distance 10 is time 1.25, and Loop turns it into 0.25, 2 units from the start.
  return GetPointAtTime(timeAtDistance(d), end);
}

Vec3 VertexPath::GetDirection(float t, EndOfPathInstruction end) const {
  return placement().direction(between(localTangents_, CalculatePercentOnPathData(times_, t, end)));
}

Vec3 VertexPath::GetNormal(float t, EndOfPathInstruction end) const {
  return placement().direction(between(localNormals_, CalculatePercentOnPathData(times_, t, end)));
}

Vec3 VertexPath::GetDirectionAtDistance(float d, EndOfPathInstruction end) const {
  return GetDirection(timeAtDistance(d), end);
}

Vec3 VertexPath::GetNormalAtDistance(float d, EndOfPathInstruction end) const {
  return GetNormal(timeAtDistance(d), end);
}

Quat VertexPath::GetRotation(float t, EndOfPathInstruction end) const {
  return engine::math::lookRotation(GetDirection(t, end), GetNormal(t, end));
}

Quat VertexPath::GetRotationAtDistance(float d, EndOfPathInstruction end) const {
  return GetRotation(timeAtDistance(d), end);
}

Vec3 VertexPath::GetPointAtTimeByWeight(float t, EndOfPathInstruction end) const {
  return pointAt(timeWeights_, t, end);
}

Quat VertexPath::GetAnchorRotation(float t, EndOfPathInstruction end) const { return anchorRotationAt(times_, t, end); }

Quat VertexPath::GetAnchorRotationByWeight(float t, EndOfPathInstruction end) const {
  return anchorRotationAt(timeWeights_, t, end);
}

int VertexPath::GetPointIndexAtTime(float t, EndOfPathInstruction end) const {
  return nearerIndex(CalculatePercentOnPathData(times_, t, end));
}

int VertexPath::getPointIndexAtDistance(float d, EndOfPathInstruction end) const {
  return GetPointIndexAtTime(timeAtDistance(d), end);
}

// ---------------------------------------------------------------- closest point

VertexPath::ClosestSegment VertexPath::closestSegment(const Vec3& worldPoint) const {
  const PathPlacement world = placement();
  const int n = NumPoints();
  const Vec3 firstPoint = world.point(localPoints_[0]);
  // This fallback stays if no candidate compares as nearer, as with a NaN worldPoint; the result
  // is then vertex 0 with fraction 0.
  ClosestSegment best{{0, 0, 0.0f}, firstPoint, firstPoint};
  Vec3 bestPoint = firstPoint;
  float bestDistanceSquared = std::numeric_limits<float>::max();
  Vec3 start = firstPoint;
  for (int i = 0; i < n; ++i) {
    int j = i + 1;
    // A closed loop also tests the stretch from the last vertex back to the first. If the two
    // coincide, closestPointOnSegment handles the zero length.
    if (j >= n) {
      if (!isClosedLoop_) break;
      j = 0;
    }
    const Vec3 end = j == 0 ? firstPoint : world.point(localPoints_[static_cast<size_t>(j)]);
    const Vec3 candidate = closestPointOnSegment(worldPoint, start, end);
    const Vec3 offset = worldPoint - candidate;
    const float distanceSquared = dot(offset, offset);
    if (distanceSquared < bestDistanceSquared) {
      bestDistanceSquared = distanceSquared;
      bestPoint = candidate;
      best = {{i, j, 0.0f}, start, end};
    }
    // Carries the placed end over as the next start, so each vertex is transformed once.
    start = end;
  }
  const float segmentLength = engine::math::distance(best.start, best.end);
  // Placement keeps ratios along a straight line, so this fraction, measured in world space, also
  // fits the local times and lengths of the pair.
  best.data.percentBetweenIndices =
      segmentLength > 0.0f ? engine::math::distance(bestPoint, best.start) / segmentLength : 0.0f;
  return best;
}

Vec3 VertexPath::GetClosestPointOnPath(const Vec3& worldPoint) const {
  const ClosestSegment closest = closestSegment(worldPoint);
  return lerp(closest.start, closest.end, closest.data.percentBetweenIndices);
}

int VertexPath::GetClosestPointIndexOnPath(const Vec3& worldPoint) const {
  return nearerIndex(closestSegment(worldPoint).data);
}

float VertexPath::GetClosestTimeOnPath(const Vec3& worldPoint) const {
  return between(times_, closestSegment(worldPoint).data);
}

// The result is in local units: with no parent and a transform scale of 2, a point 6 world units
// along the path gives 3.
float VertexPath::GetClosestDistanceAlongPath(const Vec3& worldPoint) const {
  return between(cumulativeLengthAtEachVertex_, closestSegment(worldPoint).data);
}

}  // namespace vandoly
