#pragma once
// Building the simulation objects of bodies and colliders from the
// components' settings and Transforms.
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/WorldPose.h"

namespace engine::detail {

struct ColliderState;

// Builds the collider's shape for `scale` unless it is already built for it.
void ensureShape(Collider& collider, const Vec3& scale, bool convexOnly);
// An attached collider's placement in its body's object frame (see
// poseInAncestor), its scale the collider's world scale.
WorldPose placementInBody(const Collider& collider, const Rigidbody& body, const Vec3& bodyScale);
// Records that placement in the collider's state (relative pose, shape frame).
void placeInBody(Collider& collider, const WorldPose& placement);

// (Re)builds a body's shape, centre of mass and inertia from its attached
// solid colliders at their current poses, keeping its velocities, then
// applies its settings.
void rebuildBody(Simulation& sim, Rigidbody& body);
// Applies mass, kinematic switch, gravity, drag, frozen axes and detection
// mode, and puts the body (back) into the world.
void applyBodySettings(Simulation& sim, Rigidbody& body);
void removeBodyFromWorld(Simulation& sim, Rigidbody& body);

// (Re)builds the collision object of a static collider or of a trigger
// attached to a body; a collider without a shape gets none.
void buildStandalone(Simulation& sim, Collider& collider);
void removeStandalone(Simulation& sim, Collider& collider);
// Places an attached trigger where its body's object is now.
void placeAttachedTrigger(Collider& trigger, const btTransform& bodyObjectFrame);

}  // namespace engine::detail
