/*
 * Runs the simulation of one world: it reads Transforms in, steps Bullet, writes Transforms back
 * and collects contacts, which a later phase delivers. Ray queries read the Transforms again
 * first, so they see moves made since the step. Each collider is filed in one of three ways: as
 * part of a body's shape, as a trigger listed on a body, or standing alone without a body. When
 * bodies, parents or shapes change, attach and detach refile the collider, and bodyFor decides
 * which body carries it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyBuilder.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/JointState.h"
#include "engine/physics/detail/JointSync.h"
#include "engine/physics/detail/RayQuery.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/TransformSync.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// Removes `item` from a list whose members record their index in `slot`.
template <typename T, typename SlotOf>
void swapRemove(std::vector<T*>& list, T& item, SlotOf slotOf) {
  // The last element fills the gap, so removal takes constant time but does not keep the order:
  // removing B from [A, B, C, D] gives [A, D, C] with D's slot set to 1. The item must be in the
  // list and its state still alive, since the slot is read from there.
  const size_t at = slotOf(item);
  T* last = list.back();
  list[at] = last;
  slotOf(*last) = at;
  list.pop_back();
}

size_t& bodySlot(Rigidbody& b) { return b.simulationState()->slot; }
size_t& colliderSlot(Collider& c) { return c.simulationState()->slot; }

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world), sim_(std::make_unique<detail::Simulation>()) {
  sim_->gravity = Physics::gravity();
  stepHook_ = world_.addHook(FramePhase::PhysicsStep, [this] { step(Time::fixedDeltaTime()); });
  contactsHook_ = world_.addHook(FramePhase::PhysicsContacts, [this] { dispatchContacts(); });
}

PhysicsWorld::~PhysicsWorld() {
  // The hooks capture `this`, so they must be gone before the object is.
  world_.removeHook(stepHook_);
  world_.removeHook(contactsHook_);
  // Scenes unload before systems die, so this is only a safety net.
  while (!sim_->joints.empty()) remove(*sim_->joints.back());
  while (!sim_->colliders.empty()) remove(*sim_->colliders.back());
  while (!sim_->bodies.empty()) remove(*sim_->bodies.back());
}

PhysicsWorld* PhysicsWorld::of(const Component& component) {
  Scene* scene = component.object().scene();
  // A scene whose host is not a World gives null here, and so no simulation.
  World* world = scene ? dynamic_cast<World*>(&scene->host()) : nullptr;
  return world ? &world->system<PhysicsWorld>() : nullptr;
}

// ---- stepping ----

void PhysicsWorld::applyGravity() {
  const Vec3 g = Physics::gravity();
  // Bullet keeps gravity per body, so a change has to be written to each one; the comparison saves
  // that loop on steps where nothing changed.
  if (g == sim_->gravity) return;
  sim_->gravity = g;
  for (Rigidbody* rb : sim_->bodies)
    if (rb->useGravity() && !rb->isKinematic()) rb->simulationState()->body->setGravity(detail::toBt(g));
}

void PhysicsWorld::syncTransforms() { readScene(false); }

void PhysicsWorld::readScene(bool applyMoves) {
  // A collider moved under another parent may now belong to another body.
  for (size_t i = 0; i < sim_->colliders.size(); ++i) {
    Collider& c = *sim_->colliders[i];
    detail::ColliderState& cs = *c.simulationState();
    SceneObject* parent = c.object().parent();
    if (parent == cs.lastParent) continue;
    // Recorded here because followCarrier returns early when the body stays the same; without this
    // line such a collider would be looked up again at every read.
    cs.lastParent = parent;
    followCarrier(c);
  }
  for (Rigidbody* rb : sim_->bodies) rb->simulationState()->participant.layer = rb->object().layer();
  for (Collider* c : sim_->colliders) c->simulationState()->participant.layer = c->object().layer();
  detail::pushTransforms(*sim_, applyMoves);
}

void PhysicsWorld::step(float seconds) {
  applyGravity();
  readScene(true);
  detail::updateJoints(*sim_);
  for (Rigidbody* rb : sim_->bodies) {
    detail::BodyState& s = *rb->simulationState();
    s.movedThisStep = false;  // moves since the last step, queries' included, are now accounted for
    // Taken before the simulation advances, since resolving collisions changes the velocity.
    if (!rb->isKinematic()) s.contactVelocity = s.body->getLinearVelocity();
  }
  // With a maximum of 0 substeps Bullet advances by exactly one step of `seconds`, without saving
  // up time or interpolating.
  sim_->world.stepSimulation(seconds, 0, seconds);
  detail::pullTransforms(*sim_);
  sim_->aabbsStale = true;
  // Touching pairs are gathered now, while callbacks wait for dispatchContacts in the next phase.
  sim_->contacts.scan(sim_->dispatcher);
}

void PhysicsWorld::dispatchContacts() { sim_->contacts.dispatch(); }

void PhysicsWorld::updateAabbs() {
  // Several queries between two steps share one refresh unless something marks the boxes stale
  // again.
  if (!sim_->aabbsStale) return;
  sim_->world.updateAabbs();
  sim_->aabbsStale = false;
}

// ---- queries ----

bool PhysicsWorld::raycast(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers, RaycastHit& hit) {
  // Transforms are read before the boxes are refreshed, so the refresh follows the moves and the
  // ray is tested against current places.
  syncTransforms();
  updateAabbs();
  std::vector<RaycastHit> hits =
      detail::castRay(sim_->world, sim_->broadphase, detail::RayRequest{ray, maxDistance, mask, hitTriggers, false});
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers) {
  syncTransforms();
  updateAabbs();
  return detail::castRay(sim_->world, sim_->broadphase, detail::RayRequest{ray, maxDistance, mask, hitTriggers, true});
}

// ---- bodies ----

void PhysicsWorld::add(Rigidbody& body) {
  body.state_ = std::make_unique<detail::BodyState>();
  body.state_->slot = sim_->bodies.size();
  sim_->bodies.push_back(&body);
  detail::rebuildBody(*sim_, body);
  // Colliders below may so far have stood alone or belonged to a body further up; this body is now
  // the nearer one.
  reattachBelow(body.object());
}

void PhysicsWorld::remove(Rigidbody& body) {
  // Bullet constraints refer to the bodies they join, so they are taken apart before the body
  // leaves.
  detail::disconnectJointsOf(*sim_, body);
  detail::removeBodyFromWorld(*sim_, body);
  swapRemove(sim_->bodies, body, bodySlot);
  // Out of the simulation first, so its colliders find the next body up.
  std::unique_ptr<detail::BodyState> state = std::move(body.state_);
  // A copy of both lists, because they are cleared before the colliders are attached again. The
  // loop below does not use detach(), which would rebuild the departing body's shape once for
  // every solid collider.
  std::vector<Collider*> attached = state->solids;
  attached.insert(attached.end(), state->triggers.begin(), state->triggers.end());
  for (Collider* c : attached) {
    detail::ColliderState& cs = *c->simulationState();
    detail::removeStandalone(*sim_, *c);
    cs.body = nullptr;
    cs.builtScale.reset();  // a static mesh may keep its hollows
  }
  state->solids.clear();
  state->triggers.clear();
  for (Collider* c : attached) attach(*c);
}

void PhysicsWorld::modeChanged(Rigidbody& body) { detail::applyBodySettings(*sim_, body); }

void PhysicsWorld::teleport(Rigidbody& body) { detail::teleportBody(*sim_, body, detail::worldPoseOf(body.transform())); }

// ---- colliders ----

Rigidbody* PhysicsWorld::bodyFor(const Collider& collider) const {
  // The search starts at the collider's own object, and the nearest simulated body wins. With body
  // A above body B above the collider, B carries it; once B is no longer simulated, A does.
  for (const SceneObject* o = &collider.object(); o; o = o->parent())
    if (Rigidbody* rb = o->getComponent<Rigidbody>(); rb && rb->isSimulated()) return rb;
  return nullptr;
}

void PhysicsWorld::add(Collider& collider) {
  collider.state_ = std::make_unique<detail::ColliderState>();
  // The id comes from a running counter and stays with this state, while the slot changes whenever
  // swapRemove moves the collider.
  collider.state_->id = sim_->nextColliderId++;
  collider.state_->slot = sim_->colliders.size();
  sim_->colliders.push_back(&collider);
  attach(collider);
}

void PhysicsWorld::remove(Collider& collider) {
  // The state is reset last: detach needs its body and swapRemove its slot.
  detach(collider);
  swapRemove(sim_->colliders, collider, colliderSlot);
  collider.state_.reset();
}

void PhysicsWorld::shapeChanged(Collider& collider) {
  detach(collider);
  collider.simulationState()->builtScale.reset();
  attach(collider);
}

void PhysicsWorld::attach(Collider& collider) {
  detail::ColliderState& cs = *collider.simulationState();
  cs.lastParent = collider.object().parent();
  cs.body = bodyFor(collider);
  if (!cs.body) {
    detail::buildStandalone(*sim_, collider);
    return;
  }
  detail::BodyState& bs = *cs.body->simulationState();
  // Triggers keep an object of their own even on a body; solid colliders become part of the body's
  // shape, which is therefore rebuilt.
  if (collider.isTrigger()) {
    bs.triggers.push_back(&collider);
    detail::buildStandalone(*sim_, collider);
  } else {
    bs.solids.push_back(&collider);
    detail::rebuildBody(*sim_, *cs.body);
  }
}

void PhysicsWorld::detach(Collider& collider) {
  detail::ColliderState& cs = *collider.simulationState();
  detail::removeStandalone(*sim_, collider);
  Rigidbody* body = cs.body;
  cs.body = nullptr;
  cs.builtScale.reset();  // rebuilt for wherever it goes: a body wants convex shapes
  if (!body) return;
  detail::BodyState& bs = *body->simulationState();
  auto drop = [&](std::vector<Collider*>& list) {
    auto it = std::find(list.begin(), list.end(), &collider);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  };
  // Both lists are searched instead of asking isTrigger(), which may already hold the new value
  // when shapeChanged calls: a solid collider just switched to trigger is still filed under
  // solids.
  drop(bs.triggers);
  // The body's shape may point into this collider's; rebuild it without.
  if (drop(bs.solids)) detail::rebuildBody(*sim_, *body);
}

void PhysicsWorld::reattachBelow(SceneObject& root) {
  for (size_t i = 0; i < sim_->colliders.size(); ++i) {
    Collider& c = *sim_->colliders[i];
    if (c.transform().isChildOf(root.transform())) followCarrier(c);
  }
}

void PhysicsWorld::followCarrier(Collider& collider) {
  // Returning when the body is unchanged avoids needless shape rebuilds, so callers can pass any
  // collider that might be affected.
  if (bodyFor(collider) == collider.simulationState()->body) return;
  detach(collider);
  attach(collider);
}

// ---- joints ----

void PhysicsWorld::add(Joint& joint) {
  joint.state_ = std::make_unique<detail::JointState>();
  // Only listed here; updateJoints makes the connection during the next step.
  sim_->joints.push_back(&joint);
}

void PhysicsWorld::remove(Joint& joint) {
  detail::disconnect(*sim_, joint);
  // The joint must be in the list, as erasing the end iterator is undefined. Unlike swapRemove,
  // this keeps the remaining joints in order.
  sim_->joints.erase(std::find(sim_->joints.begin(), sim_->joints.end(), &joint));
  joint.state_.reset();
}

}  // namespace engine
