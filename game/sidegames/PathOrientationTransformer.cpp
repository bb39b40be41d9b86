/*
 * Maps flat layout coordinates onto a path in space. The transform methods, getTangent and
 * getNormal take a layout position, whose z is the distance along the path; getDistance and
 * isWithinAffinity take a point in space and look for the nearest place on the path. They reach
 * the path through getPath, which builds it on first use and keeps it until reset.
 */
#include "game/sidegames/PathOrientationTransformer.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"

namespace vandoly {
namespace {

using engine::Vec3;
using T = PathOrientationTransformer;
// Distances past the end are held at the end rather than wrapped round.
constexpr EndOfPathInstruction kStop = EndOfPathInstruction::Stop;

const engine::TypeRegistration<T, OrientationTransformer> registration("PathOrientationTransformer", [](auto& t) {
  t.field("bendwire", &T::bendwire).field("normalOffset", &T::normalOffset).operation("reset", &T::reset);
});

}  // namespace

void T::reset() {
  path_ = nullptr;
  offsetPath_.reset();
  offsetBezier_.reset();
}

const VertexPath& T::getPath() {
  if (path_) return *path_;
  const VertexPath& held = bendwire->path();
  if (normalOffset == 0.0f) {
    // Borrowed from the holder; only the offset path built below is owned here.
    path_ = &held;
    return held;
  }
  std::vector<Vec3> points = held.localPoints();
  for (size_t i = 0; i < points.size(); ++i) points[i] += held.localNormals()[i] * normalOffset;
  offsetBezier_ = std::make_unique<BezierPath>(points, false, PathSpace::xyz);
  const BendwireData& settings = bendwire->editorData;
  offsetPath_ = std::make_unique<VertexPath>(*offsetBezier_, &transform(), settings.vertexPathMaxAngleError,
                                             settings.vertexPathMinVertexSpacing);
  path_ = offsetPath_.get();
  return *path_;
}

Vec3 T::transformPosition(const Vec3& p) {
  if (p.z < 0.0f) return p + getPath().GetPoint(0);
  const Vec3 q = getPath().GetPointAtDistance(p.z, kStop);
  // x and y are added along the world axes and do not turn with the path: layout (1, 2, 5) with
  // path point (3, 0, 4) gives (4, 2, 4).
  return {p.x + q.x, p.y + q.y, q.z};
}

engine::Quat T::transformRotation(const Vec3& p, const engine::Quat& r) {
  if (p.z < 0.0f) return r;
  // Applied from right to left: the instance's own rotation, a quarter roll about forward, then
  // the path's rotation at that distance.
  return getPath().GetRotationAtDistance(p.z, kStop) * engine::math::angleAxis(90.0f, engine::kForward) * r;
}

Vec3 T::getTangent(const Vec3& p) { return p.z < 0.0f ? engine::kForward : getPath().GetDirectionAtDistance(p.z, kStop); }
Vec3 T::getNormal(const Vec3& p) { return p.z < 0.0f ? engine::kForward : getPath().GetNormalAtDistance(p.z, kStop); }
float T::getDistance(const Vec3& p) { return getPath().GetClosestDistanceAlongPath(p); }
Vec3 T::getNormalAtDistance(float d) { return getPath().GetNormalAtDistance(d, kStop); }
Vec3 T::getTangentAtDistance(float d) { return getPath().GetDirectionAtDistance(d, kStop); }
Vec3 T::getPositionAtDistance(float d) { return getPath().GetPointAtDistance(d, kStop); }

bool T::isWithinAffinity(const Vec3& p) {
  const Vec3 q = getPositionAtDistance(getDistance(p));
  const float dx = p.x - q.x;
  const float dz = p.z - q.z;
  // Squared distance against 2 squared, edge excluded: offsets of 1.2 and 1.5 give 3.69 and lie
  // inside.
  return dx * dx + dz * dz < 4.0f;
}

}  // namespace vandoly
