#pragma once
// A transform's world placement, read in one walk up the parent chain
// (Transform::position, rotation and lossyScale each walk it again).
#include "engine/math/Types.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace engine::detail {

// A value that is not a finite number would poison the simulation.
inline bool finite(const Vec3& v) { return math::isFinite(v); }
inline bool finite(const Quat& q) { return math::isFinite(q); }

struct WorldPose {
  Vec3 position{0.0f};
  Quat rotation = identityRotation();
  Vec3 scale{1.0f};

  bool finite() const;
  bool samePlacement(const WorldPose& o) const { return position == o.position && rotation == o.rotation; }
  bool operator==(const WorldPose& o) const = default;
};

WorldPose worldPoseOf(const Transform& transform);

// The placement of `transform` in the frame of its ancestor `root` (the
// root's position and rotation, not its scale), with `rootScale` as the
// root's world scale. Composed from the local values alone, so it reads the
// same however the root moves. A transform that is not below `root` gives
// its world pose relative to the root's.
WorldPose poseInAncestor(const Transform& transform, const Transform& root, const Vec3& rootScale);

}  // namespace engine::detail
