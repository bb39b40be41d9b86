#pragma once
// Connecting joints in the simulation and keeping their settings current.
#include "engine/physics/detail/Simulation.h"

namespace engine::detail {

// Before a step: connects joints whose bodies are both simulated, rebuilds
// those whose frame settings changed, ends those whose connected body died,
// applies every joint's axis settings and wakes bodies a moved body drags.
void updateJoints(Simulation& sim);
void disconnect(Simulation& sim, Joint& joint);
// Before a body leaves the simulation.
void disconnectJointsOf(Simulation& sim, const Rigidbody& body);

}  // namespace engine::detail
