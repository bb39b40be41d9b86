#pragma once
// The simulation side of one Joint, alive while the joint is registered.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics/detail/BulletMath.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {
class Rigidbody;
}

namespace engine::detail {

// The settings a connected constraint was built from; a change rebuilds it.
struct JointBuildKey {
  const Rigidbody* own = nullptr;
  const Rigidbody* connected = nullptr;
  int ownFrame = -1;
  int connectedFrame = -1;
  Vec3 anchor{0.0f};
  Vec3 connectedAnchor{0.0f};
  Vec3 axis{0.0f};
  Vec3 secondaryAxis{0.0f};
  bool autoConfigure = true;
  bool enableCollision = false;
  bool operator==(const JointBuildKey&) const = default;
};

struct JointState {
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  JointBuildKey key;
  Ref<Rigidbody> connectedAtBuild;  // to tell a destroyed body from none
  bool hadConnected = false;
  bool ended = false;  // the connected body died; wait for a new one
};

}  // namespace engine::detail
