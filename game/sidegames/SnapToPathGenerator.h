#pragma once
// Drops the PathSnappable props of a level onto their nearest path (of the
// path holders in the level), those at least the threshold away from it.
// A prop inside another snappable moves with it and is never snapped
// itself. Without a path in the level nothing moves and an error is logged.
#include <optional>
#include <vector>

#include "engine/math/Types.h"
#include "game/common/Generator.h"
#include "game/path/PathTypes.h"

namespace vandoly {

class Bendwire;
class VertexPath;

struct PathOrientation {
  const VertexPath* path = nullptr;
  engine::Vec3 position{0.0f};
  engine::Vec3 normal{0.0f};
  // The path's heading as a turn about Y only.
  engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float forwardPathDistance = 0.0f;
  float sidePathDistance = 0.0f;
};

class SnapToPathGenerator : public Generator {
 public:
  using PathOrientation = vandoly::PathOrientation;

  float sidePathDistanceSnappingThreshold = 0.0f;
  float positionRandomVariance = 0.0f;
  float rotationRandomVariance = 0.0f;
  bool snapPosition = true;
  bool snapRotation = true;

  void generate() override;
  // The nearest path wins; a later one only when strictly nearer.
  static std::optional<PathOrientation> getClosestPathOrientation(const std::vector<const VertexPath*>& paths,
                                                                  const engine::Vec3& worldPoint);
  static PathOrientation getPathOrientation(const VertexPath& path, const engine::Vec3& worldPoint);
  static void setPathMode(const std::vector<Bendwire*>& holders, PathSpace space);
};

}  // namespace vandoly
