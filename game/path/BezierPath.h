#pragma once
// An editable chain of cubic Bezier segments in a local space that may be
// flattened to a plane, with per-anchor data for timing and orienting motion
// along it.
//
// Layout of `points`: anchors at 0, 3, 6 ...; between anchors k and k+1 the
// controls 3k+1 (leaving k) and 3k+2 (arriving at k+1). An open path of n
// anchors has 3(n-1)+1 points; a closed one 3n, the last two being the
// controls of the closing segment back to anchor 0.
//
// The per-anchor lists (`anchorTimeWeights`, `perAnchorRotation`,
// `perAnchorNormalsAngle`) hold one entry per anchor. `snapVectors` is indexed
// by point index, but only anchor entries are read.
//
// The fields are public so content can set them; change them through the
// operations below, which keep controls, lists and the bounds cache in step
// and raise `OnModified`. Callers pass indices that lie within the lists.
//
// A path is not copyable: its listeners belong to whoever holds it. Move it.
#include <array>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/runtime/Event.h"
#include "game/path/PathTypes.h"

namespace engine {
class Transform;
}

namespace vandoly {

class BezierPath {
 public:
  using Vec2 = engine::Vec2;
  using Vec3 = engine::Vec3;

  // No points: unusable until points are assigned (content fills it in).
  BezierPath() = default;
  // The default two-anchor path around `centre`: anchors at centre -/+ (2, 0, 0),
  // controls bent along up, or along forward in `xz` space.
  explicit BezierPath(const Vec3& centre, bool isClosed = false, PathSpace space = PathSpace::xyz);
  // One anchor per point, controls placed automatically. Fewer than 2 points
  // logs "Path requires at least 2 anchor points." and leaves the path empty.
  explicit BezierPath(const std::vector<Vec3>& anchors, bool isClosed = false, PathSpace space = PathSpace::xyz);
  explicit BezierPath(const std::vector<Vec2>& anchors, bool isClosed = false, PathSpace space = PathSpace::xyz);
  BezierPath(const std::vector<Vec2>& anchors, PathSpace space, bool isClosed = false);
  // The world positions of the transforms.
  explicit BezierPath(const std::vector<const engine::Transform*>& anchors, bool isClosed = false,
                      PathSpace space = PathSpace::xyz);

  BezierPath(const BezierPath&) = delete;
  BezierPath& operator=(const BezierPath&) = delete;
  BezierPath(BezierPath&&) = default;
  BezierPath& operator=(BezierPath&&) = default;

  // Raised after every notifying change (edits, most setters); the bounds
  // cache is cleared first.
  engine::Event<> OnModified;

  std::vector<Vec3> points;
  std::vector<float> anchorTimeWeights;  // time share of the segment ending at the anchor
  std::vector<Vec3> perAnchorRotation;   // Euler degrees, read with useAnchorRotations
  std::vector<Vec3> snapVectors;         // a component > 0 locks that coordinate to the previous anchor's
  bool isClosed = false;
  PathSpace space = PathSpace::xyz;
  ControlMode controlMode = ControlMode::Aligned;
  float autoControlLength = 0.3f;  // automatic control distance, as a share of the neighbour distance
  bool boundsUpToDate = false;
  engine::Bounds bounds;
  std::vector<float> perAnchorNormalsAngle;  // degrees
  float globalNormalsAngle = 0.0f;           // degrees, added at every anchor
  bool flipNormals = false;
  bool useAnchorRotations = false;  // sampled normals come from perAnchorRotation
  // Editor switches; no operation reads them.
  bool snapToX = false;
  bool snapToZ = false;
  bool snapToY = false;

  // ---- counts and point access ----
  int NumPoints() const { return static_cast<int>(points.size()); }
  int NumSegments() const { return NumPoints() / 3; }
  int NumAnchorPoints() const { return isClosed ? NumPoints() / 3 : (NumPoints() + 2) / 3; }
  int LoopIndex(int i) const { return (i + NumPoints()) % NumPoints(); }

  const Vec3& GetPoint(int i) const { return points[static_cast<size_t>(i)]; }
  const Vec3& operator[](int i) const { return GetPoint(i); }
  void SetPoint(int i, const Vec3& localPosition, bool suppressPathModifiedEvent = false);
  // Moves a point under the snap, space and control-mode rules.
  void MovePoint(int i, Vec3 pointPos, bool suppressPathModifiedEvent = false);
  void MoveAnchorPoint(int anchorIndex, const Vec3& pos, bool suppressPathModifiedEvent = false) {
    MovePoint(3 * anchorIndex, pos, suppressPathModifiedEvent);
  }
  const Vec3& GetAnchorPoint(int anchorIndex) const { return GetPoint(3 * anchorIndex); }
  // Anchor, two controls, next anchor; the index is clamped to the segments.
  std::array<Vec3, 4> GetPointsInSegment(int segmentIndex) const;

  // ---- settings; each does nothing when the value is unchanged ----
  void setSpace(PathSpace value);
  void setIsClosed(bool value);
  void setControlPointMode(ControlMode value);
  // At least 0.01; re-places every control whatever the mode.
  void setAutoControlLength(float value);
  void setFlipNormals(bool value);
  void setUseAnchorRotations(bool value);
  void setGlobalNormalsAngle(float value);

  // ---- editing ----
  // Both do nothing on a closed path.
  void AddSegmentToEnd(const Vec3& anchorPos);
  void AddSegmentToStart(const Vec3& anchorPos);
  // Inserts an anchor at `anchorPos` into segment `segmentIndex`, at
  // splitTime (0..1) along its curve.
  void SplitSegment(const Vec3& anchorPos, int segmentIndex, float splitTime);
  // `anchorIndex` is a point index (a multiple of 3). Keeps at least two
  // segments on a closed path and one on an open one.
  void DeleteSegment(int anchorIndex);

  // ---- per-anchor data; anchor indices count anchors, not points ----
  float GetAnchorTimeWeight(int anchorIndex) const;
  void SetAnchorTimeWeight(int anchorIndex, float weight);  // not a notifying change
  float GetTotalAnchorTimeWeight() const;
  // Sum of the straight distances between consecutive anchors, closing
  // segment excluded.
  float GetLength() const;
  // Path time (0..1 by straight anchor-to-anchor distance) to weighted time,
  // where the segment ending at anchor i takes weight i of the total.
  float GetWeightTimeForTime(float time) const;
  const Vec3& GetAnchorRotation(int anchorIndex) const;
  void SetAnchorRotation(int anchorIndex, const Vec3& rot);
  float GetAnchorNormalAngle(int anchorIndex) const;
  void SetAnchorNormalAngle(int anchorIndex, float angle);
  void ResetNormalAngles();
  // The snap vector of the anchor of point i's group; zero when not stored.
  Vec3 getSnapVector(int i) const;
  void setSnapVector(int i, const Vec3& v);  // not a notifying change

  // ---- bounds ----
  // Cached until the next notifying change.
  const engine::Bounds& PathBounds();
  // Bounds of the curve placed in the world by `transform` (see PathPlacement);
  // not cached.
  engine::Bounds CalculateBoundsWithTransform(const engine::Transform* transform) const;

  static void describe(engine::RecordBuilder<BezierPath>& b);

 private:
  void initialiseFromAnchors(const std::vector<Vec3>& anchors, bool closed, PathSpace pathSpace);
  void applySpaceAndClosing(PathSpace pathSpace, bool closed);
  void notifyPathModified();
  void reproject(PathSpace from);
  void addClosingControls();
  void insertSplitAnchorData(int segmentIndex, float splitTime);

  bool isAnchor(int i) const { return i % 3 == 0; }
  // True when i lies within the points, or anywhere (looped) on a closed path.
  bool reachable(int i) const { return isClosed || (i >= 0 && i < NumPoints()); }

  void autoSetAllControlPoints();
  void autoSetAffectedControlPoints(int anchorIndex);
  void autoSetAnchorControlPoints(int anchorIndex);
  void autoSetStartAndEndControls();
};

}  // namespace vandoly
