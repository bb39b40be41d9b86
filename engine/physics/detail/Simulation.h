#pragma once
// Everything one PhysicsWorld owns on the simulation side: the Bullet world
// with its collision rules, and the registered components in registration
// order (which fixes the order of all work, so runs repeat exactly).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CollisionRules.h"
#include "engine/physics/detail/ContactTracker.h"

namespace engine {
class Collider;
class Joint;
class Rigidbody;
}

namespace engine::detail {

struct Simulation {
  Simulation();
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  btDefaultCollisionConfiguration configuration;
  RuleDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter pairFilter;
  ContactTracker contacts;

  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<Joint*> joints;
  std::vector<std::pair<int, Rigidbody*>> writeOrder;  // scratch of pullTransforms: depth, body
  std::uint32_t nextColliderId = 1;
  Vec3 gravity{0.0f};
  bool aabbsStale = false;  // bodies moved since the broadphase boxes were refreshed
};

}  // namespace engine::detail
