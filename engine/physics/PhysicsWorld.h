#pragma once
// The simulation of one World: made on first use by the first body, collider
// or joint of the world (`world.system<PhysicsWorld>()`). It steps in the
// PhysicsStep phase of every fixed step (0.02 s by default) and delivers the
// contact callbacks in the PhysicsContacts phase that follows.
//
// One fixed step:
//   1. Transforms in: every body, collider and trigger whose Transform moved
//      since the last step is placed there (kinematic movePosition targets
//      become motion over the step); layers are re-read.
//   2. Joints connect, reconnect or end; their settings are applied.
//   3. The simulation advances by the fixed step length, under gravity.
//   4. Transforms out: dynamic bodies that moved, and kinematic bodies moved
//      with movePosition, write their placement to their Transforms.
// Contacts then: pairs that began touching get Enter, those still touching
// Stay, and those that stopped (or whose collider was disabled or
// deactivated) Exit; pairs whose collider was destroyed end silently.
// The same inputs give the same results, step for step.
//
// Game code uses the components and Physics; the members below are for them.
#include <memory>
#include <vector>

#include "engine/math/LayerMask.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/World.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;
namespace detail {
struct Simulation;
}

class PhysicsWorld final : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics world of the component's scene, made when missing; null for
  // a component outside any running world.
  static PhysicsWorld* of(const Component& component);

  bool raycast(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers, RaycastHit& hit);
  std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers);
  // Places everything whose Transform moved; queries call it themselves.
  void syncTransforms();

  // The two phases of a fixed step (the World's hooks call them).
  void step(float seconds);
  void dispatchContacts();

  // ---- for the components ----
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  // Mass, kinematic switch, gravity, drag, constraints or detection mode changed.
  void modeChanged(Rigidbody& body);
  // The body's Transform was set by code through the body: place it now.
  void teleport(Rigidbody& body);
  void add(Collider& collider);
  void remove(Collider& collider);
  // A setting of the shape, or the trigger switch, changed.
  void shapeChanged(Collider& collider);
  void add(Joint& joint);
  void remove(Joint& joint);

 private:
  void readScene(bool applyMoves);
  void attach(Collider& collider);
  void detach(Collider& collider);
  void reattachBelow(SceneObject& root);
  // Moves the collider to the body that carries it now, when that changed.
  void followCarrier(Collider& collider);
  Rigidbody* bodyFor(const Collider& collider) const;
  void applyGravity();
  void updateAabbs();

  World& world_;
  int stepHook_ = 0;
  int contactsHook_ = 0;
  std::unique_ptr<detail::Simulation> sim_;
};

}  // namespace engine
