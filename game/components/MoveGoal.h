#pragma once
// The goal that MoveTo and MoveFrom share: the reference's position (local
// or world) multiplied per axis by `multiplier`, with each ignored axis kept
// at the moved object's own coordinate; and the tweens they keep.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class MoveGoal {
 public:
  struct IgnoredAxes {
    bool x = false;
    bool y = false;
    bool z = false;
  };

  static engine::Vec3 position(const engine::Transform& reference, const engine::Transform& moved, bool localSpace,
                               const engine::Vec3& multiplier, IgnoredAxes ignored);
  // The rotation a rotating move ends on: local to local or world to world.
  static engine::Quat rotation(const engine::Transform& reference, bool localSpace) {
    return localSpace ? reference.localRotation() : reference.rotation();
  }
  // Kills each listed tween where it stands and empties the list.
  static void killAll(std::vector<engine::TweenHandle>& tweens);
};

}  // namespace vandoly
