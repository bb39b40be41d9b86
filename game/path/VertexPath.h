#pragma once
// A BezierPath sampled into a polyline of vertices, each with a unit tangent,
// a normal and its time along the path, placed in the world by a transform.
// All run-time path queries go through it.
//
// Times run 0..1 along the polyline's length; distances are in local units
// along it. Weighted time stretches each segment by its end anchor's time
// weight (BezierPath::GetWeightTimeForTime); flat paths have no weighted time
// (every weight is 0, so weighted queries fall on the last vertex pair).
//
// World results are converted through the transform at every query (see
// PathPlacement), so moving the transform moves them without a rebuild. The
// transform is held weakly: once it is destroyed, or when none was given,
// local space is world space.
//
// Cost: queries by time or distance are a binary search from a first guess
// (logarithmic in the vertex count); the closest-point queries visit every
// vertex.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "game/path/PathTypes.h"

namespace vandoly {

class BezierPath;
class PathPlacement;
struct PathSplitData;

// The vertex pair around a time and the fraction (0..1) between them.
struct TimeOnPathData {
  int previousIndex = 0;
  int nextIndex = 0;
  float percentBetweenIndices = 0.0f;
};

class VertexPath {
 public:
  using Vec3 = engine::Vec3;
  using Quat = engine::Quat;

  // Sub-samples per unit of estimated segment length while sampling.
  static constexpr float accuracy = 10.0f;
  static constexpr float minVertexSpacing = 0.01f;

  // Both throw std::invalid_argument for a Bezier path without a segment.
  // A vertex wherever the curve turns by more than maxAngleError degrees,
  // at least minVertexDst apart.
  VertexPath(const BezierPath& bezierPath, engine::Transform* transform, float maxAngleError, float minVertexDst);
  // Vertices evenly spaced (at least minVertexSpacing apart).
  VertexPath(const BezierPath& bezierPath, engine::Transform* transform, float vertexSpacing);

  // ---- the sampled data, in the path's local space ----
  PathSpace space() const { return space_; }
  bool isClosedLoop() const { return isClosedLoop_; }
  const std::vector<Vec3>& localPoints() const { return localPoints_; }
  const std::vector<Vec3>& localTangents() const { return localTangents_; }
  // With anchor rotations, the forward axis of the interpolated anchor rotation.
  const std::vector<Vec3>& localNormals() const { return localNormals_; }
  const std::vector<float>& times() const { return times_; }
  const std::vector<float>& timeWeights() const { return timeWeights_; }
  float length() const { return length_; }
  const std::vector<float>& cumulativeLengthAtEachVertex() const { return cumulativeLengthAtEachVertex_; }
  const engine::Bounds& bounds() const { return bounds_; }
  // The reference up of the normals.
  const Vec3& up() const { return up_; }
  engine::Transform* transform() const { return transform_.get(); }
  void UpdateTransform(engine::Transform* transform) { transform_ = transform; }

  // ---- vertices, in world space ----
  int NumPoints() const { return static_cast<int>(localPoints_.size()); }
  Vec3 GetPoint(int index) const;
  Vec3 GetTangent(int index) const;
  Vec3 GetNormal(int index) const;

  // ---- by time (0..1; `end` says what happens outside) or distance ----
  Vec3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetPointAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Interpolated, not renormalised.
  Vec3 GetDirection(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetNormal(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetDirectionAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetNormalAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Facing the direction, with the normal as up.
  Quat GetRotation(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Quat GetRotationAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetPointAtTimeByWeight(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Facing the interpolated local normal with world up, then turned by the
  // transform's world rotation.
  Quat GetAnchorRotation(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Quat GetAnchorRotationByWeight(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // The nearer vertex of the pair (the previous one at exactly half way).
  int GetPointIndexAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  int getPointIndexAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  float getDistanceAtIndex(int index) const { return times_[static_cast<size_t>(index)] * length_; }

  // ---- nearest to a world point; on a tie the earlier segment wins ----
  Vec3 GetClosestPointOnPath(const Vec3& worldPoint) const;
  int GetClosestPointIndexOnPath(const Vec3& worldPoint) const;
  float GetClosestTimeOnPath(const Vec3& worldPoint) const;
  float GetClosestDistanceAlongPath(const Vec3& worldPoint) const;

  // The time search of the queries: the vertex pair around t in `keys`
  // (times or timeWeights) after applying `end`.
  TimeOnPathData CalculatePercentOnPathData(const std::vector<float>& keys, float t, EndOfPathInstruction end) const;

 private:
  struct ClosestSegment {
    TimeOnPathData data;
    Vec3 start;
    Vec3 end;
  };

  VertexPath(const BezierPath& bezierPath, engine::Transform* transform, PathSplitData split);
  void computeRotationMinimisingNormals();
  void correctClosedLoopTwist();
  void computeTimeWeights(const BezierPath& bezierPath);
  void applyAnchorNormals(const BezierPath& bezierPath, const std::vector<int>& anchorVertexMap);

  PathPlacement placement() const;
  Vec3 pointAt(const std::vector<float>& keys, float t, EndOfPathInstruction end) const;
  Quat anchorRotationAt(const std::vector<float>& keys, float t, EndOfPathInstruction end) const;
  float timeAtDistance(float d) const { return length_ > 0.0f ? d / length_ : 0.0f; }
  ClosestSegment closestSegment(const Vec3& worldPoint) const;

  PathSpace space_ = PathSpace::xyz;
  bool isClosedLoop_ = false;
  std::vector<Vec3> localPoints_;
  std::vector<Vec3> localTangents_;
  std::vector<Vec3> localNormals_;
  std::vector<float> times_;
  std::vector<float> timeWeights_;
  float length_ = 0.0f;
  std::vector<float> cumulativeLengthAtEachVertex_;
  engine::Bounds bounds_;
  Vec3 up_{0.0f, 1.0f, 0.0f};
  engine::Ref<engine::Transform> transform_;
};

}  // namespace vandoly
