#pragma once
// The simulation side of one Rigidbody, alive while the body is registered.
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Participant.h"
#include "engine/physics/detail/WorldPose.h"

namespace engine::detail {

struct BodyState {
  size_t slot = 0;  // index in Simulation::bodies
  bool inWorld = false;
  std::unique_ptr<btRigidBody> body;
  btEmptyShape noShape;                        // while no solid collider has a shape
  std::unique_ptr<btCompoundShape> compound;   // with two or more shaped colliders
  std::vector<Collider*> solids;    // attached solid colliders, in attach order
  std::vector<Collider*> children;  // those with a shape, in child-shape order
  std::vector<Collider*> triggers;  // attached triggers, each its own collision object
  // The body frame (centre of mass, principal axes) in the object's frame
  // (the object's position and rotation, without scale).
  btTransform bodyInObject = btTransform::getIdentity();
  btVector3 localInertia{1, 1, 1};  // per kilogram
  Participant participant;
  WorldPose lastPose;                // the Transform as last read or written
  std::optional<Vec3> movePosition;  // targets for the next step
  std::optional<Quat> moveRotation;
  btVector3 contactVelocity{0, 0, 0};  // m/s, for the contacts of the last step
  int frameVersion = 0;                // bumped when bodyInObject changes
  bool movedThisStep = false;  // placed or moved by code since the last step
  bool badPose = false;  // the Transform was not a finite number at the last read

  btTransform objectFrame() const { return body->getWorldTransform() * bodyInObject.inverse(); }
};

}  // namespace engine::detail
