#pragma once
// The simulation side of one Collider, alive while the collider is registered.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Participant.h"
#include "engine/physics/detail/ShapeFactory.h"
#include "engine/physics/detail/WorldPose.h"

namespace engine {
class SceneObject;
}

namespace engine::detail {

struct ColliderState {
  std::uint32_t id = 0;       // unique in its world, never reused
  Rigidbody* body = nullptr;  // attached body, null when static
  size_t slot = 0;            // index in Simulation::colliders
  BuiltShape built;
  std::optional<Vec3> builtScale;  // the world scale `built` was made for; none: build anew
  // The shape's frame in its body's object frame (attached colliders).
  btTransform inBody = btTransform::getIdentity();
  Vec3 relativePosition{0.0f};  // this object's placement in the body's object, as last read
  Quat relativeRotation = identityRotation();
  WorldPose lastPose;           // this object's Transform as last read
  SceneObject* lastParent = nullptr;
  // Static and trigger colliders stand alone as their own collision object.
  std::unique_ptr<btCollisionObject> object;
  Participant participant;
  bool moving = false;  // a static collider that moved at the last step
  bool badPose = false;  // the Transform was not a finite number at the last read
};

}  // namespace engine::detail
