#include "engine/physics/detail/Simulation.h"

namespace engine::detail {

Simulation::Simulation() {
  world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  // Gravity is set per body (each may switch it off).
  world.setGravity(btVector3(0, 0, 0));
  // Sleeping things do not move; moved static colliders refresh their own box.
  world.setForceUpdateAllAabbs(false);
}

Simulation::~Simulation() = default;

}  // namespace engine::detail
