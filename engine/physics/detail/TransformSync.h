#pragma once
// Moving things between the Transforms and the simulation.
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/WorldPose.h"

namespace engine::detail {

// Places every body, static collider and attached trigger whose Transform
// moved (or rescaled) since it was last read. With `applyMoves`, kinematic
// movePosition/moveRotation targets are set up as motion over the next step.
void pushTransforms(Simulation& sim, bool applyMoves);
// After a step: writes dynamic bodies that moved, and bodies moved by
// movePosition/moveRotation, to their Transforms, parents before children.
void pullTransforms(Simulation& sim);
// Places the body at the object's pose at once, without a velocity of its own.
void teleportBody(Simulation& sim, Rigidbody& body, const WorldPose& pose);

}  // namespace engine::detail
