#pragma once
// Where a path's local space sits in the world, as placed by a transform.
// A flat path takes only the transform's turn about the plane's normal (z for
// `xy`, y for `xz`) and its position in the plane; every path takes the
// transform's scale as uniform, the largest component of its world scale.
// The transform is not touched. A null transform leaves local space as world
// space.
//
// A snapshot: build one per query, since the transform may move in between.
#include "engine/math/Types.h"
#include "game/path/PathTypes.h"

namespace engine {
class Transform;
}

namespace vandoly {

class PathPlacement {
 public:
  PathPlacement(const engine::Transform* transform, PathSpace space);

  engine::Vec3 point(const engine::Vec3& local) const;
  // Directions and normals turn only.
  engine::Vec3 direction(const engine::Vec3& local) const { return rotation_ * local; }

 private:
  engine::Mat4 matrix_{1.0f};
  engine::Quat rotation_ = engine::identityRotation();
};

}  // namespace vandoly
