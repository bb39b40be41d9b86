#pragma once
// Ray casts against the simulation's collision objects, filtered per
// collider by layer and trigger switch.
#include <vector>

#include "engine/math/LayerMask.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine::detail {

struct RayRequest {
  Ray ray;
  float maxDistance = 0.0f;  // may be infinite
  LayerMask mask;
  bool hitTriggers = true;
  bool all = false;  // every collider hit, nearest first; else only the nearest
};

std::vector<RaycastHit> castRay(const btCollisionWorld& world, btBroadphaseInterface& broadphase, const RayRequest& request);

}  // namespace engine::detail
