#pragma once
// Holds its body rigidly to the connected body (or the world) in the pose
// they had when it connected.
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint final : public Joint {
 public:
  void describe(detail::JointDesc& desc) const override;
};

}  // namespace engine
