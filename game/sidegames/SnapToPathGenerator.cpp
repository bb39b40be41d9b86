/*
 * Moves a level's snappable props to their nearest path. generate switches the path holders to
 * xyz, gathers their paths, and for each outermost prop works out the nearest point and heading
 * before handing them to the prop. The holders' own path spaces come back when generate ends.
 */
#include "game/sidegames/SnapToPathGenerator.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "game/common/TransformExtensions.h"
#include "game/flow/Level.h"
#include "game/path/Bendwire.h"
#include "game/path/VertexPath.h"
#include "game/sidegames/PathSnappable.h"

namespace vandoly {
namespace {

using engine::Vec3;
using S = SnapToPathGenerator;
constexpr int kSearchDepth = 5;

const engine::TypeRegistration<S, Generator> registration("SnapToPathGenerator", [](auto& t) {
  t.field("sidePathDistanceSnappingThreshold", &S::sidePathDistanceSnappingThreshold)
      .field("positionRandomVariance", &S::positionRandomVariance)
      .field("rotationRandomVariance", &S::rotationRandomVariance)
      .field("snapPosition", &S::snapPosition)
      .field("snapRotation", &S::snapRotation)
      .operation("generate", &S::generate);
});

// Gives every holder's path its own space back however snapping ends (a
// path drawn in 3D stays 3D).
struct SpacesAgain {
  // A reference, so the list must outlive this guard. `spaces` runs parallel to it and needs an
  // entry for each holder by the time the destructor runs.
  const std::vector<Bendwire*>& holders;
  std::vector<PathSpace> spaces;
  ~SpacesAgain() {
    for (size_t i = 0; i < holders.size(); ++i) holders[i]->bezierPath().setSpace(spaces[i]);
  }
};

}  // namespace

void S::generate() {
  const Level* level = TransformExtensions::findLevelParent(transform());
  const engine::Transform& root = level ? level->transform() : transform();
  const std::vector<Bendwire*> holders = TransformExtensions::findAll<Bendwire>(root, kSearchDepth, true);
  if (holders.empty()) {
    engine::Log::error("Snapping to a path needs a path holder in the level");
    return;
  }
  SpacesAgain restore{holders, {}};
  // The spaces are recorded before setPathMode overwrites them.
  for (Bendwire* holder : holders) restore.spaces.push_back(holder->bezierPath().space);
  setPathMode(holders, PathSpace::xyz);
  std::vector<const VertexPath*> paths;
  for (Bendwire* holder : holders) paths.push_back(&holder->path());
  for (PathSnappable* snappable : TransformExtensions::findAll<PathSnappable>(root, kSearchDepth, true)) {
    const engine::Transform* parent = snappable->transform().parent();
    // The search starts at the parent, so that the prop itself does not count as its own enclosing
    // snappable.
    if (parent && TransformUtils::findParent<PathSnappable>(parent, true)) continue;
    const auto o = getClosestPathOrientation(paths, snappable->transform().position());
    // With a threshold of 0.5 a prop 0.3 away stays put and one exactly 0.5 away is snapped; the
    // default 0 lets all distances through. The variances and snap flags are not read here but go
    // along with *this.
    if (o && o->sidePathDistance >= sidePathDistanceSnappingThreshold) snappable->snapToPath(*this, *o);
  }
}

// Empty only when there are no paths. The first path is taken at any distance; for distances 2, 1,
// 1 the second wins.
std::optional<PathOrientation> S::getClosestPathOrientation(const std::vector<const VertexPath*>& paths,
                                                            const Vec3& worldPoint) {
  const VertexPath* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (const VertexPath* path : paths) {
    const float distance = glm::length(path->GetClosestPointOnPath(worldPoint) - worldPoint);
    if (!nearest || distance < nearestDistance) {
      nearest = path;
      nearestDistance = distance;
    }
  }
  if (!nearest) return std::nullopt;
  return getPathOrientation(*nearest, worldPoint);
}

// Position, normal and heading are all read at the same distance d, so they describe one spot on
// the path.
PathOrientation S::getPathOrientation(const VertexPath& path, const Vec3& worldPoint) {
  PathOrientation o;
  o.path = &path;
  const float d = path.GetClosestDistanceAlongPath(worldPoint);
  o.position = path.GetPointAtDistance(d, EndOfPathInstruction::Stop);
  o.normal = path.GetNormalAtDistance(d, EndOfPathInstruction::Stop);
  const float yaw = engine::math::toEuler(path.GetRotationAtDistance(d, EndOfPathInstruction::Stop)).y;
  // Only the yaw is kept, so a sloping path does not tilt the prop.
  o.rotation = engine::math::angleAxis(yaw, engine::kUp);
  o.forwardPathDistance = d;
  // Full 3D distance without a sign: height counts, and the side of the path is not told. An
  // offset of (3, 4, 0) gives 5.
  o.sidePathDistance = glm::length(worldPoint - o.position);
  return o;
}

void S::setPathMode(const std::vector<Bendwire*>& holders, PathSpace space) {
  for (Bendwire* holder : holders) holder->bezierPath().setSpace(space);
}

}  // namespace vandoly
