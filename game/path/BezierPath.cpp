/*
 * Keeps one flat list of anchors and controls consistent while the path is built, edited,
 * flattened or closed. Construction places the controls automatically, then applies the space,
 * then closes the path. Edits change `points` first, then the per-anchor lists, then let the
 * automatic mode re-place the controls it owns. Notifying changes end in `notifyPathModified`,
 * which drops the cached bounds before listeners run. Curve mathematics comes from `CubicBezier`,
 * both for splitting a segment and for finding the turning points that the bounds need.
 */
#include "game/path/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/path/AnchorTimeWeighting.h"
#include "game/path/CubicBezier.h"
#include "game/path/MinMax3D.h"
#include "game/path/PathPlacement.h"

namespace vandoly {

using engine::Vec2;
using engine::Vec3;
using engine::math::distance;
using engine::math::normalized;

namespace {

// Mirrored and automatic paths continue a curve with the same control
// offset; the others point the new control the same way at half the reach.
bool continuesWithSameOffset(ControlMode mode) {
  return mode == ControlMode::Mirrored || mode == ControlMode::Automatic;
}

// Returns a copy, so the value stays valid while the caller grows the same list.
template <typename T>
T lastOr(const std::vector<T>& list, T fallback) {
  return list.empty() ? fallback : list.back();
}
template <typename T>
T firstOr(const std::vector<T>& list, T fallback) {
  return list.empty() ? fallback : list.front();
}

std::vector<Vec3> toVec3(const std::vector<Vec2>& anchors) {
  std::vector<Vec3> out;
  out.reserve(anchors.size());
  for (const Vec2& p : anchors) out.emplace_back(p.x, p.y, 0.0f);
  return out;
}

// A null transform becomes the origin and is not skipped, so anchor i still belongs to entry i of
// the input.
std::vector<Vec3> worldPositions(const std::vector<const engine::Transform*>& anchors) {
  std::vector<Vec3> out;
  out.reserve(anchors.size());
  for (const engine::Transform* t : anchors) out.push_back(t ? t->position() : Vec3(0.0f));
  return out;
}

// On each axis a cubic is at its lowest or highest either at an end or where its derivative is
// zero. Testing just those points gives a tight box, while boxing the controls could give one that
// is too large.
engine::Bounds boundsOfSegments(const std::vector<CubicBezier::Segment>& segments) {
  MinMax3D minMax;
  for (const CubicBezier::Segment& s : segments) {
    minMax.AddValue(s[0]);
    minMax.AddValue(s[3]);
    for (float t : CubicBezier::extremePointTimes(s)) minMax.AddValue(CubicBezier::evaluatePoint(s, t));
  }
  return minMax.toBounds();
}

}  // namespace

// ---------------------------------------------------------------- construction

BezierPath::BezierPath(const Vec3& centre, bool closed, PathSpace pathSpace) {
  // The controls bend the curve off its chord: along up, or along forward
  // for a path lying in xz.
  const Vec3 bend = (pathSpace == PathSpace::xz ? engine::kForward : engine::kUp) * 0.5f;
  points = {centre + Vec3(-2, 0, 0), centre + Vec3(-1, 0, 0) + bend, centre + Vec3(1, 0, 0) - bend,
            centre + Vec3(2, 0, 0)};
  // The per-anchor lists start with two entries because the path has two anchors; later edits
  // insert and remove entries in step with the points.
  perAnchorRotation = {Vec3(0.0f), Vec3(0.0f)};
  perAnchorNormalsAngle = {0.0f, 0.0f};
  anchorTimeWeights = {1.0f, 1.0f};
  applySpaceAndClosing(pathSpace, closed);
}

BezierPath::BezierPath(const std::vector<Vec3>& anchors, bool closed, PathSpace pathSpace) {
  initialiseFromAnchors(anchors, closed, pathSpace);
}

BezierPath::BezierPath(const std::vector<Vec2>& anchors, bool closed, PathSpace pathSpace) {
  initialiseFromAnchors(toVec3(anchors), closed, pathSpace);
}

BezierPath::BezierPath(const std::vector<Vec2>& anchors, PathSpace pathSpace, bool closed) {
  initialiseFromAnchors(toVec3(anchors), closed, pathSpace);
}

BezierPath::BezierPath(const std::vector<const engine::Transform*>& anchors, bool closed, PathSpace pathSpace) {
  initialiseFromAnchors(worldPositions(anchors), closed, pathSpace);
}

void BezierPath::initialiseFromAnchors(const std::vector<Vec3>& anchors, bool closed, PathSpace pathSpace) {
  // On this early return the space and closing arguments are not applied either; the path keeps
  // its default settings.
  if (anchors.size() < 2) {
    engine::Log::error("Path requires at least 2 anchor points.");
    return;
  }
  // Set before any anchor is appended, because `AddSegmentToEnd` reads the mode to choose the new
  // controls.
  controlMode = ControlMode::Automatic;
  points = {anchors[0], Vec3(0.0f), Vec3(0.0f), anchors[1]};
  perAnchorNormalsAngle = {0.0f, 0.0f};
  anchorTimeWeights = {1.0f, 1.0f};
  perAnchorRotation = {Vec3(0.0f), Vec3(0.0f)};
  // Each further anchor places the controls around it; a two-anchor path
  // would otherwise keep its controls at the origin.
  if (anchors.size() == 2) autoSetAllControlPoints();
  // Appending works on an open path only, so closing has to wait until every anchor is in place.
  for (size_t i = 2; i < anchors.size(); ++i) AddSegmentToEnd(anchors[i]);
  applySpaceAndClosing(pathSpace, closed);
}

// Flattening comes first so that the closing controls are worked out from points already in the
// plane.
void BezierPath::applySpaceAndClosing(PathSpace pathSpace, bool closed) {
  setSpace(pathSpace);
  setIsClosed(closed);
}

// The cache is invalidated before the event, so a listener that asks for `PathBounds` gets the new
// box and not the old one.
void BezierPath::notifyPathModified() {
  boundsUpToDate = false;
  OnModified.invoke();
}

// ---------------------------------------------------------------- point access

void BezierPath::SetPoint(int i, const Vec3& localPosition, bool suppressPathModifiedEvent) {
  // A raw write: no snapping, flattening or partner control is applied. With the event suppressed
  // the bounds cache is not invalidated either, so a batch of suppressed edits has to end with a
  // notifying one.
  points[static_cast<size_t>(i)] = localPosition;
  if (!suppressPathModifiedEvent) notifyPathModified();
}

std::array<Vec3, 4> BezierPath::GetPointsInSegment(int segmentIndex) const {
  // The inner max keeps the clamp range valid when there are no segments, but the path must still
  // hold points to read. For the closing segment the far end wraps: with 6 points, segment 1 is 3,
  // 4, 5 and then LoopIndex(6) = 0.
  const int s = std::clamp(segmentIndex, 0, std::max(NumSegments() - 1, 0));
  return {GetPoint(s * 3), GetPoint(s * 3 + 1), GetPoint(s * 3 + 2), GetPoint(LoopIndex(s * 3 + 3))};
}

void BezierPath::MovePoint(int i, Vec3 pointPos, bool suppressPathModifiedEvent) {
  // The locked coordinate comes from the point three places back, which has the same role in the
  // previous group: point 7 follows point 4, anchor 6 follows anchor 3. The first three points
  // have no such predecessor.
  if (i >= 3) {
    const Vec3 snap = getSnapVector(i);
    const Vec3& previous = GetPoint(i - 3);
    for (int axis = 0; axis < 3; ++axis)
      if (snap[axis] > 0.0f) pointPos[axis] = previous[axis];
  }
  if (space == PathSpace::xy)
    pointPos.z = 0.0f;
  else if (space == PathSpace::xz)
    pointPos.y = 0.0f;

  // Taken after snapping and flattening but before the write, so it is the distance the point
  // really moves and can be passed on to the controls.
  const Vec3 delta = pointPos - GetPoint(i);
  const bool anchor = isAnchor(i);
  // Automatic controls follow from the anchors, so moving one by hand is ignored and raises no
  // event.
  if (controlMode == ControlMode::Automatic && !anchor) return;

  points[static_cast<size_t>(i)] = pointPos;
  if (controlMode == ControlMode::Automatic) {
    // Re-places the controls of this anchor and its neighbours, since their directions depend on
    // where it stands.
    autoSetAffectedControlPoints(i);
  } else if (anchor) {
    // An anchor carries its controls along, which keeps the shape of the curve around it. The ends
    // of an open path have one control each; on a closed path of 9 points, anchor 0 also moves
    // LoopIndex(-1) = 8.
    if (i + 1 < NumPoints() || isClosed) points[static_cast<size_t>(LoopIndex(i + 1))] += delta;
    if (i - 1 >= 0 || isClosed) points[static_cast<size_t>(LoopIndex(i - 1))] += delta;
  } else if (controlMode != ControlMode::Free) {
    // A control just before an anchor arrives at it, otherwise it leaves the one before. Control 5
    // gives anchor 6 and partner 7; control 7 gives anchor 6 and partner 5. On a closed path of 9
    // points, control 8 gives anchor 9 and partner 10, which wrap to 0 and 1.
    const bool arrivingControl = (i + 1) % 3 == 0;
    const int anchorIndex = arrivingControl ? i + 1 : i - 1;
    const int partnerIndex = arrivingControl ? i + 2 : i - 2;
    // The outer control at either end of an open path has no partner across the anchor.
    if (reachable(partnerIndex)) {
      const Vec3 anchorPos = GetPoint(LoopIndex(anchorIndex));
      Vec3& partner = points[static_cast<size_t>(LoopIndex(partnerIndex))];
      // Aligned keeps the partner's own length, otherwise it takes the length of the moved
      // control. With the anchor at the origin, the control moved to (-2, 0, 0) and a partner 1
      // away, the partner lands at (1, 0, 0) when aligned and at (2, 0, 0) when mirrored.
      const float reach =
          controlMode == ControlMode::Aligned ? distance(partner, anchorPos) : distance(anchorPos, pointPos);
      partner = anchorPos + normalized(anchorPos - pointPos) * reach;
    }
  }
  if (!suppressPathModifiedEvent) notifyPathModified();
}

// ---------------------------------------------------------------- settings

void BezierPath::setSpace(PathSpace value) {
  if (value == space) return;
  const PathSpace previous = space;
  // `reproject` reads the target from `space` and gets the old value as its argument, so the
  // member has to change first.
  space = value;
  reproject(previous);
  // Also drops the bounds that `reproject` may have cached from the points before they were
  // flattened.
  notifyPathModified();
}

// Going to xyz leaves the points as they are; a coordinate dropped by an earlier flattening does
// not come back.
void BezierPath::reproject(PathSpace from) {
  if (space == PathSpace::xyz) return;
  if (from == PathSpace::xyz) {
    // Measured before any point changes, so that one choice of axis holds for the whole path.
    const Vec3 size = PathBounds().size();
    const float smallest = std::min({size.x, size.y, size.z});
    // The coordinate the plane has no room for (z for xy, y for xz) takes the
    // place of the flattest axis, which is dropped. Ties go to the first test.
    const bool xSmallest = size.x == smallest;
    // For xy, a size of (1, 5, 3) drops x and maps each point to (z, y, 0), while (4, 1, 3) drops
    // y and gives (x, z, 0). If z is the flattest, x and y stay. For xz, a size of (4, 3, 1) drops
    // z and gives (x, 0, y).
    for (Vec3& p : points) {
      if (space == PathSpace::xy) {
        const bool ySmallest = !xSmallest && size.y == smallest;
        p = Vec3(xSmallest ? p.z : p.x, ySmallest ? p.z : p.y, 0.0f);
      } else {
        const bool zSmallest = !xSmallest && size.z == smallest;
        p = Vec3(xSmallest ? p.y : p.x, 0.0f, zSmallest ? p.y : p.z);
      }
    }
    return;
  }
  // Between the two planes the second in-plane coordinate changes place: (3, 0, 5) in xz becomes
  // (3, 5, 0) in xy, and the reverse. `setSpace` has already ruled out an unchanged space.
  for (Vec3& p : points) p = (space == PathSpace::xy) ? Vec3(p.x, p.z, 0.0f) : Vec3(p.x, 0.0f, p.y);
}

void BezierPath::setIsClosed(bool value) {
  if (value == isClosed) return;
  isClosed = value;
  // The flag is kept even so, but no controls are added and no event is raised.
  if (points.size() < 4) return;  // no segment to close or open
  if (isClosed)
    addClosingControls();
  else
    points.resize(points.size() - 2);
  // The first and last anchors gain or lose a neighbour here, so their automatic controls have to
  // be worked out again.
  if (controlMode == ControlMode::Automatic) autoSetStartAndEndControls();
  notifyPathModified();
}

// Appends the control leaving the last anchor and then the one arriving at anchor 0; opening the
// path relies on these two being last. The four inputs are copies because `push_back` may move the
// list's storage.
void BezierPath::addClosingControls() {
  const Vec3 last = points[points.size() - 1];
  const Vec3 beforeLast = points[points.size() - 2];
  const Vec3 first = points[0];
  const Vec3 second = points[1];
  if (continuesWithSameOffset(controlMode)) {
    // Reflects the existing control through its anchor: an anchor at (2, 0, 0) with its control at
    // (1, 0, 0) gets the new one at (3, 0, 0).
    points.push_back(last * 2.0f - beforeLast);
    points.push_back(first * 2.0f - second);
    return;
  }
  const float reach = distance(last, first) * 0.5f;
  points.push_back(last + normalized(last - beforeLast) * reach);
  points.push_back(first + normalized(first - second) * reach);
}

void BezierPath::setControlPointMode(ControlMode value) {
  if (value == controlMode) return;
  controlMode = value;
  // Other modes leave the controls where they are and raise no event; their rule first shows when
  // a point is next moved or a segment is added, split or closed.
  if (controlMode != ControlMode::Automatic) return;
  autoSetAllControlPoints();
  notifyPathModified();
}

void BezierPath::setAutoControlLength(float value) {
  // Clamped before the comparison, so a second value below the minimum counts as unchanged.
  value = std::max(value, 0.01f);
  if (value == autoControlLength) return;
  autoControlLength = value;
  autoSetAllControlPoints();
  notifyPathModified();
}

void BezierPath::setFlipNormals(bool value) {
  if (value == flipNormals) return;
  flipNormals = value;
  notifyPathModified();
}

void BezierPath::setUseAnchorRotations(bool value) {
  if (value == useAnchorRotations) return;
  useAnchorRotations = value;
  notifyPathModified();
}

void BezierPath::setGlobalNormalsAngle(float value) {
  if (value == globalNormalsAngle) return;
  globalNormalsAngle = value;
  notifyPathModified();
}

// ---------------------------------------------------------------- editing

void BezierPath::AddSegmentToEnd(const Vec3& anchorPos) {
  // A non-empty path needs at least two points here, as the direction is taken from the last two.
  if (isClosed || points.empty()) return;
  const Vec3 last = points[points.size() - 1];
  const Vec3 beforeLast = points[points.size() - 2];
  // In Aligned mode, take a last anchor at (4, 0, 0) reached along +x and a new one at (4, 6, 0).
  // The distance is 6, so the leaving control is (7, 0, 0) and the arriving one is halfway from
  // there to the new anchor, at (5.5, 3, 0).
  const Vec3 offset = continuesWithSameOffset(controlMode)
                          ? last - beforeLast
                          : normalized(last - beforeLast) * distance(last, anchorPos) * 0.5f;
  const Vec3 leaving = last + offset;
  const Vec3 arriving = (anchorPos + leaving) * 0.5f;
  points.insert(points.end(), {leaving, arriving, anchorPos});

  const int n = NumPoints();
  // `getSnapVector` rounds down to a group's anchor: with n = 7 it is asked for point 2 and reads
  // entry 0, which is then stored for the new points 4, 5 and 6.
  const Vec3 snap = getSnapVector(n - 5);
  for (int i = n - 3; i < n; ++i) setSnapVector(i, snap);

  // The new anchor inherits the angle and rotation of the old last one, so orientation runs on
  // unchanged, while its time weight starts at the neutral 1.
  perAnchorNormalsAngle.push_back(lastOr(perAnchorNormalsAngle, 0.0f));
  anchorTimeWeights.push_back(1.0f);
  perAnchorRotation.push_back(lastOr(perAnchorRotation, Vec3(0.0f)));

  if (controlMode == ControlMode::Automatic) autoSetAffectedControlPoints(n - 1);
  notifyPathModified();
}

void BezierPath::AddSegmentToStart(const Vec3& anchorPos) {
  if (isClosed || points.empty()) return;
  const Vec3 first = points[0];
  const Vec3 second = points[1];
  const Vec3 offset = continuesWithSameOffset(controlMode)
                          ? first - second
                          : normalized(first - second) * distance(first, anchorPos) * 0.5f;
  // This control leaves the old first anchor backwards, so it ends up at index 2, just before that
  // anchor, which is now point 3. The control halfway to it belongs to the new anchor at 0.
  const Vec3 leaving = first + offset;
  points.insert(points.begin(), {anchorPos, (anchorPos + leaving) * 0.5f, leaving});

  perAnchorNormalsAngle.insert(perAnchorNormalsAngle.begin(), firstOr(perAnchorNormalsAngle, 0.0f));
  anchorTimeWeights.insert(anchorTimeWeights.begin(), 1.0f);
  perAnchorRotation.insert(perAnchorRotation.begin(), firstOr(perAnchorRotation, Vec3(0.0f)));

  if (controlMode == ControlMode::Automatic) autoSetAffectedControlPoints(0);
  notifyPathModified();
}

// `segmentIndex` must be an existing segment: reading the segment clamps it, but the insert
// position does not.
void BezierPath::SplitSegment(const Vec3& anchorPos, int segmentIndex, float splitTime) {
  if (points.empty()) return;
  splitTime = engine::math::clamp01(splitTime);
  const int s = segmentIndex;
  // The three new points go between the segment's two controls. Splitting segment 0 inserts at 2,
  // so the new anchor is point 3 with controls 2 and 4, and the old control 2 becomes 5.
  const long insertAt = 3 * s + 2;
  const int newAnchor = 3 * s + 3;

  if (controlMode == ControlMode::Automatic) {
    // The zero controls are placeholders that the next call overwrites.
    points.insert(points.begin() + insertAt, {Vec3(0.0f), anchorPos, Vec3(0.0f)});
    autoSetAffectedControlPoints(newAnchor);
  } else {
    // The halves are computed before the insert, while the segment still has its old points.
    const auto halves = CubicBezier::split(GetPointsInSegment(s), splitTime);
    const CubicBezier::Segment& a = halves[0];
    const CubicBezier::Segment& b = halves[1];
    points.insert(points.begin() + insertAt, {a[2], b[0], b[1]});
    // The outer controls are shortened to fit the halves. Going through `MovePoint` applies the
    // mode rules, so in Mirrored mode the partners beyond the neighbouring anchors change as well.
    // The events stay suppressed until the lists match the points.
    MovePoint(newAnchor - 2, a[1], true);
    MovePoint(newAnchor + 2, b[2], true);
    // The inserted anchor lies on the curve; moving it to `anchorPos` takes its two controls
    // along.
    MovePoint(newAnchor, anchorPos, true);
    // A split away from the middle leaves controls of unequal length: at 0.25 they stand 1 to 3.
    // Mirrored needs one length, so the mean is used, and moving one control places the other
    // opposite it.
    if (controlMode == ControlMode::Mirrored) {
      const float reach = (distance(a[2], anchorPos) + distance(b[1], anchorPos)) / 2.0f;
      MovePoint(newAnchor + 1, anchorPos + normalized(b[1] - anchorPos) * reach, true);
    }
  }
  insertSplitAnchorData(s, splitTime);
  notifyPathModified();
}

void BezierPath::insertSplitAnchorData(int segmentIndex, float splitTime) {
  // The new anchor's data lies between its neighbours'. It goes right after
  // the segment's first anchor, also for the closing segment, whose far end
  // is anchor 0: the new anchor is then the last one. A list too short for
  // the segment (broken content) is left alone.
  const size_t before = static_cast<size_t>(segmentIndex);
  const size_t position = before + 1;
  const auto insertAt = [position](auto& list, auto value) {
    list.insert(list.begin() + static_cast<long>(position), value);
  };
  // The modulus finds the far neighbour of the closing segment: with 3 anchors and segment 2, the
  // position is 3, the next value is entry 0 and the new entry goes in at 3.
  if (position <= perAnchorNormalsAngle.size()) {
    const float next = perAnchorNormalsAngle[position % perAnchorNormalsAngle.size()];
    insertAt(perAnchorNormalsAngle, engine::math::lerpAngle(perAnchorNormalsAngle[before], next, splitTime));
  }
  if (position <= anchorTimeWeights.size()) insertAt(anchorTimeWeights, 1.0f);
  if (position <= perAnchorRotation.size()) {
    // Euler triples do not blend well component by component, so the mix is made on quaternions
    // and converted back for storage.
    const engine::Quat from = engine::math::fromEuler(perAnchorRotation[before]);
    const engine::Quat to = engine::math::fromEuler(perAnchorRotation[position % perAnchorRotation.size()]);
    insertAt(perAnchorRotation, engine::math::toEuler(engine::math::nlerp(from, to, splitTime)));
  }
}

void BezierPath::DeleteSegment(int anchorIndex) {
  if (!(NumSegments() > 2 || (!isClosed && NumSegments() > 1))) return;
  if (anchorIndex == 0) {
    // Point 3 is about to become anchor 0, and the control arriving at it is point 2. On a closed
    // path that control belongs at the very end, so it is saved there before the first three
    // points go.
    if (isClosed) points.back() = points[2];
    points.erase(points.begin(), points.begin() + 3);
  } else if (anchorIndex == NumPoints() - 1 && !isClosed) {
    // The last anchor of an open path has no leaving control, so the control leaving the previous
    // anchor goes with it: with 7 points, anchor 6 removes 4, 5 and 6.
    points.erase(points.begin() + (anchorIndex - 2), points.begin() + (anchorIndex + 1));
  } else {
    // Removes the anchor with its own two controls and joins its neighbours by the outer ones:
    // deleting anchor 3 removes 2, 3 and 4, and the merged segment keeps controls 1 and 5.
    points.erase(points.begin() + (anchorIndex - 1), points.begin() + (anchorIndex + 2));
  }
  // Turns the point index into an anchor number, so point 6 removes entry 2. A list without that
  // entry is left as it is.
  const auto removeEntry = [entry = static_cast<size_t>(anchorIndex / 3)](auto& list) {
    if (entry < list.size()) list.erase(list.begin() + static_cast<long>(entry));
  };
  removeEntry(perAnchorNormalsAngle);
  removeEntry(perAnchorRotation);
  removeEntry(anchorTimeWeights);
  if (controlMode == ControlMode::Automatic) autoSetAllControlPoints();
  notifyPathModified();
}

// ---------------------------------------------------------------- automatic controls

void BezierPath::autoSetAllControlPoints() {
  if (points.empty()) return;
  // With two anchors the bisector rule does not work: on a closed path both neighbours are the
  // same anchor and their directions cancel out. The next call handles that case by itself.
  if (NumAnchorPoints() > 2)
    for (int i = 0; i < NumPoints(); i += 3) autoSetAnchorControlPoints(i);
  autoSetStartAndEndControls();
}

void BezierPath::autoSetAffectedControlPoints(int anchorIndex) {
  // An anchor's controls depend on both neighbours, so a change reaches one anchor to each side.
  // On a closed path of 9 points, anchor 0 also updates LoopIndex(-3) = 6.
  for (int i = anchorIndex - 3; i <= anchorIndex + 3; i += 3)
    if (reachable(i)) autoSetAnchorControlPoints(LoopIndex(i));
  autoSetStartAndEndControls();
}

void BezierPath::autoSetAnchorControlPoints(int anchorIndex) {
  // The controls point along the bisector of the directions to the two
  // neighbouring anchors, each reaching a share of its neighbour's distance.
  const Vec3 anchorPos = GetPoint(anchorIndex);
  // With neighbours at (-4, 0, 0) and (2, 0, 0) around an anchor at the origin, the direction
  // becomes (-1, 0, 0). At a control length of 0.3 the controls land at (-1.2, 0, 0) and (0.6, 0,
  // 0).
  Vec3 direction(0.0f);
  float previousReach = 0.0f;
  float nextReach = 0.0f;
  if (anchorIndex - 3 >= 0 || isClosed) {
    const Vec3 offset = GetPoint(LoopIndex(anchorIndex - 3)) - anchorPos;
    direction += normalized(offset);
    previousReach = engine::math::magnitude(offset);
  }
  if (anchorIndex + 3 < NumPoints() || isClosed) {
    const Vec3 offset = GetPoint(LoopIndex(anchorIndex + 3)) - anchorPos;
    direction -= normalized(offset);
    // Negative because the shared direction points to the previous side; the sign turns the
    // leaving control the other way.
    nextReach = -engine::math::magnitude(offset);
  }
  direction = normalized(direction);
  if (anchorIndex - 1 >= 0 || isClosed)
    points[static_cast<size_t>(LoopIndex(anchorIndex - 1))] = anchorPos + direction * previousReach * autoControlLength;
  if (anchorIndex + 1 < NumPoints() || isClosed)
    points[static_cast<size_t>(LoopIndex(anchorIndex + 1))] = anchorPos + direction * nextReach * autoControlLength;
}

// Runs after the other automatic controls are set, because the open ends are derived from the
// control next to them.
void BezierPath::autoSetStartAndEndControls() {
  const int count = NumPoints();
  if (isClosed) {
    if (NumAnchorPoints() == 2) {
      // Two anchors make an oval: controls stand off the chord on either side.
      const Vec3 along = normalized(points[3] - points[0]);
      const float half = distance(points[0], points[3]) / 2.0f;
      // The cross product keeps the controls in the path's plane. Anchors 4 apart give an offset
      // of 2, with controls 1 and 2 on one side and 4 and 5 on the other, so the curve passes
      // straight through both anchors.
      const Vec3 across = engine::math::cross(along, space == PathSpace::xy ? engine::kForward : engine::kUp) * half;
      points[1] = points[0] + across;
      points[5] = points[0] - across;
      points[2] = points[3] + across;
      points[4] = points[3] - across;
    } else {
      autoSetAnchorControlPoints(0);
      autoSetAnchorControlPoints(count - 3);
    }
    return;
  }
  if (NumAnchorPoints() == 2) {
    // A quarter of the chord from each end makes a straight line; `autoControlLength` plays no
    // part here.
    points[1] = points[0] + (points[3] - points[0]) * 0.25f;
    points[2] = points[3] + (points[0] - points[3]) * 0.25f;
  } else {
    // An end anchor has no bisector, so its control goes halfway to the nearest control of the
    // neighbouring anchor. With 7 points, control 5 is the middle of 4 and 6.
    points[1] = (points[0] + points[2]) * 0.5f;
    points[static_cast<size_t>(count - 2)] =
        (points[static_cast<size_t>(count - 1)] + points[static_cast<size_t>(count - 3)]) * 0.5f;
  }
}

// ---------------------------------------------------------------- per-anchor data

float BezierPath::GetAnchorTimeWeight(int anchorIndex) const {
  // A path without stored weights counts each anchor as 1; otherwise the index must lie within the
  // list.
  return anchorTimeWeights.empty() ? 1.0f : anchorTimeWeights[static_cast<size_t>(anchorIndex)];
}

void BezierPath::SetAnchorTimeWeight(int anchorIndex, float weight) {
  anchorTimeWeights[static_cast<size_t>(anchorIndex)] = weight;
}

float BezierPath::GetTotalAnchorTimeWeight() const {
  return std::accumulate(anchorTimeWeights.begin(), anchorTimeWeights.end(), 0.0f);
}

float BezierPath::GetLength() const {
  float length = 0.0f;
  for (int i = 1; i < NumAnchorPoints(); ++i) length += distance(GetAnchorPoint(i - 1), GetAnchorPoint(i));
  return length;
}

float BezierPath::GetWeightTimeForTime(float time) const { return AnchorTimeWeighting(*this).weightedTime(time); }

const Vec3& BezierPath::GetAnchorRotation(int anchorIndex) const {
  return perAnchorRotation[static_cast<size_t>(anchorIndex)];
}

void BezierPath::SetAnchorRotation(int anchorIndex, const Vec3& rot) {
  Vec3& stored = perAnchorRotation[static_cast<size_t>(anchorIndex)];
  // A difference within the tolerance is neither stored nor announced.
  if (engine::math::approximatelyEqual(stored, rot)) return;
  stored = rot;
  notifyPathModified();
}

float BezierPath::GetAnchorNormalAngle(int anchorIndex) const {
  // The remainder keeps its sign: a stored 390 reads as 30, and a stored -30 stays -30.
  return std::fmod(perAnchorNormalsAngle[static_cast<size_t>(anchorIndex)], 360.0f);
}

void BezierPath::SetAnchorNormalAngle(int anchorIndex, float angle) {
  // Brings angles from -360 upwards into 0 up to but not including 360: -90 becomes 270, and 450
  // becomes 90. The comparison below uses the wrapped value, so setting 450 over 90 changes
  // nothing.
  const float wrapped = std::fmod(angle + 360.0f, 360.0f);
  float& stored = perAnchorNormalsAngle[static_cast<size_t>(anchorIndex)];
  if (stored == wrapped) return;
  stored = wrapped;
  notifyPathModified();
}

void BezierPath::ResetNormalAngles() {
  std::fill(perAnchorNormalsAngle.begin(), perAnchorNormalsAngle.end(), 0.0f);
  globalNormalsAngle = 0.0f;
  notifyPathModified();
}

Vec3 BezierPath::getSnapVector(int i) const {
  // Points 3, 4 and 5 share entry 3, so a control arriving at anchor 6 still belongs to anchor 3's
  // group. A negative index falls back to entry 0.
  const size_t index = static_cast<size_t>(std::max(i / 3, 0) * 3);
  return index < snapVectors.size() ? snapVectors[index] : Vec3(0.0f);
}

void BezierPath::setSnapVector(int i, const Vec3& v) {
  const size_t index = static_cast<size_t>(i);
  // Grows the list up to the index and fills the gap with zero vectors, which lock nothing. The
  // index must not be negative.
  if (snapVectors.size() <= index) snapVectors.resize(index + 1, Vec3(0.0f));
  snapVectors[index] = v;
}

// ---------------------------------------------------------------- bounds

const engine::Bounds& BezierPath::PathBounds() {
  // The returned reference is to the member itself, so a later rebuild changes what an earlier
  // caller holds.
  if (boundsUpToDate) return bounds;
  std::vector<CubicBezier::Segment> segments;
  for (int s = 0; s < NumSegments(); ++s) segments.push_back(GetPointsInSegment(s));
  bounds = boundsOfSegments(segments);
  boundsUpToDate = true;
  return bounds;
}

// Places the points first and then boxes the resulting curve, because turning the finished local
// box would give a looser one under rotation.
engine::Bounds BezierPath::CalculateBoundsWithTransform(const engine::Transform* transform) const {
  const PathPlacement placement(transform, space);
  std::vector<CubicBezier::Segment> segments;
  for (int s = 0; s < NumSegments(); ++s) {
    CubicBezier::Segment world = GetPointsInSegment(s);
    for (Vec3& p : world) p = placement.point(p);
    segments.push_back(world);
  }
  return boundsOfSegments(segments);
}

// ---------------------------------------------------------------- content

void BezierPath::describe(engine::RecordBuilder<BezierPath>& b) {
  // The bounds are a cache and are rebuilt on demand after loading.
  b.field("points", &BezierPath::points)
      .field("anchorTimeWeights", &BezierPath::anchorTimeWeights)
      .field("perAnchorRotation", &BezierPath::perAnchorRotation)
      .field("snapVectors", &BezierPath::snapVectors)
      .field("isClosed", &BezierPath::isClosed)
      .field("space", &BezierPath::space)
      .field("controlMode", &BezierPath::controlMode)
      .field("autoControlLength", &BezierPath::autoControlLength)
      .field("perAnchorNormalsAngle", &BezierPath::perAnchorNormalsAngle)
      .field("globalNormalsAngle", &BezierPath::globalNormalsAngle)
      .field("flipNormals", &BezierPath::flipNormals)
      .field("useAnchorRotations", &BezierPath::useAnchorRotations)
      .field("snapToX", &BezierPath::snapToX)
      .field("snapToZ", &BezierPath::snapToZ)
      .field("snapToY", &BezierPath::snapToY);
}

}  // namespace vandoly
