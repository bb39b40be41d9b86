#include "engine/physics/detail/TransformSync.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyBuilder.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/ColliderState.h"

namespace engine::detail {
namespace {

btTransform objectFrameOf(const WorldPose& pose) { return toBt(pose.position, pose.rotation); }

// A Transform that is not a finite number is left out (once logged) until it is again.
bool usable(const WorldPose& pose, const Component& c, bool& warned) {
  if (pose.finite()) {
    warned = false;
    return true;
  }
  if (!warned) Log::warning("Physics: " + c.object().name() + " has a position, rotation or scale that is not a finite number; left where it was");
  warned = true;
  return false;
}

// True when a collider on another object than its body's moved or rescaled
// relative to the body, so the body's shape must be rebuilt.
bool childMoved(Collider& c, const Rigidbody& body, const Vec3& bodyScale) {
  if (&c.object() == &body.object()) return false;
  const ColliderState& cs = *c.simulationState();
  const WorldPose placement = placementInBody(c, body, bodyScale);
  if (!placement.finite()) return false;
  return !cs.builtScale || *cs.builtScale != placement.scale || placement.position != cs.relativePosition ||
         placement.rotation != cs.relativeRotation;
}

void followBody(Simulation& sim, Rigidbody& rb) {
  BodyState& s = *rb.simulationState();
  const btTransform frame = s.body->getWorldTransform() * s.bodyInObject.inverse();
  for (Collider* t : s.triggers) {
    ColliderState& cs = *t->simulationState();
    const WorldPose placement = placementInBody(*t, rb, s.lastPose.scale);
    if (!placement.finite()) continue;
    if (!cs.builtScale || *cs.builtScale != placement.scale) {
      buildStandalone(sim, *t);
      continue;
    }
    placeInBody(*t, placement);
    placeAttachedTrigger(*t, frame);
  }
}

void pushBody(Simulation& sim, Rigidbody& rb, bool applyMoves) {
  BodyState& s = *rb.simulationState();
  const WorldPose pose = worldPoseOf(rb.transform());
  if (!usable(pose, rb, s.badPose)) return;
  bool rebuild = pose.scale != s.lastPose.scale;
  for (Collider* c : s.solids)
    if (!rebuild && childMoved(*c, rb, pose.scale)) rebuild = true;
  if (rebuild) {
    rebuildBody(sim, rb);
    s.movedThisStep = true;
  } else if (!pose.samePlacement(s.lastPose) && rb.isKinematic()) {
    // Kept interpolation frame: the step turns the move into velocity.
    s.body->setWorldTransform(objectFrameOf(pose) * s.bodyInObject);
    s.lastPose = pose;
    s.movedThisStep = true;
    sim.aabbsStale = true;
  } else if (!pose.samePlacement(s.lastPose)) {
    teleportBody(sim, rb, pose);
  }
  if (applyMoves && (s.movePosition || s.moveRotation)) {
    const btTransform target =
        toBt(s.movePosition.value_or(pose.position), s.moveRotation.value_or(pose.rotation)) * s.bodyInObject;
    s.body->setWorldTransform(target);
    // A kinematic body gets the velocity of the move from the interpolation
    // frame it keeps; a dynamic one is simply placed.
    if (!rb.isKinematic()) s.body->setInterpolationWorldTransform(target);
    s.body->activate(true);
    s.movedThisStep = true;
    sim.aabbsStale = true;
  }
  followBody(sim, rb);
}

// Wakes the dynamic bodies whose boxes overlap the given proxy's box.
class WakeBodies final : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    if (btRigidBody* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject)))
      if (!body->isStaticOrKinematicObject()) body->activate(true);
    return true;
  }
};

void wakeAround(Simulation& sim, const btCollisionObject& o) {
  const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
  if (!proxy) return;
  WakeBodies wake;
  sim.broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, wake);
}

void pushStatic(Simulation& sim, Collider& c) {
  ColliderState& cs = *c.simulationState();
  const WorldPose pose = worldPoseOf(c.transform());
  if (!usable(pose, c, cs.badPose)) return;
  if (!cs.builtScale || *cs.builtScale != pose.scale) {
    buildStandalone(sim, c);
    return;
  }
  if (!cs.object) return;
  btCollisionObject& o = *cs.object;
  if (!pose.samePlacement(cs.lastPose)) {
    cs.lastPose = pose;
    // What rested on it at the old place, and what it reaches at the new one.
    wakeAround(sim, o);
    o.setWorldTransform(objectFrameOf(pose) * btTransform(btQuaternion::getIdentity(), cs.built.offset));
    sim.world.updateSingleAabb(&o);
    wakeAround(sim, o);
    // While it moves it acts as a kinematic object, so resting bodies it
    // runs into wake up.
    o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    o.forceActivationState(ACTIVE_TAG);
    cs.moving = true;
  } else if (cs.moving) {
    o.setCollisionFlags(o.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    o.forceActivationState(ISLAND_SLEEPING);
    cs.moving = false;
  }
}

}  // namespace

void teleportBody(Simulation& sim, Rigidbody& rb, const WorldPose& pose) {
  BodyState& s = *rb.simulationState();
  const btTransform frame = objectFrameOf(pose) * s.bodyInObject;
  s.body->setWorldTransform(frame);
  s.body->setInterpolationWorldTransform(frame);
  s.body->activate(true);
  s.lastPose = pose;
  s.movedThisStep = true;
  sim.aabbsStale = true;
  followBody(sim, rb);
}

void pushTransforms(Simulation& sim, bool applyMoves) {
  for (Rigidbody* rb : sim.bodies) pushBody(sim, *rb, applyMoves);
  for (Collider* c : sim.colliders)
    if (!c->simulationState()->body) pushStatic(sim, *c);
}

void pullTransforms(Simulation& sim) {
  auto& writes = sim.writeOrder;
  writes.clear();
  for (Rigidbody* rb : sim.bodies) {
    BodyState& s = *rb->simulationState();
    const bool moved = s.movePosition || s.moveRotation;
    if (rb->isKinematic()) s.contactVelocity = s.body->getLinearVelocity();
    if (moved || (!rb->isKinematic() && s.body->isActive())) writes.emplace_back(rb->transform().depth(), rb);
  }
  // A parent written after its child would carry the child off its place.
  // Sorted stably in place (an insertion sort: the bodies mostly come in
  // hierarchy order already), as a stable sort would take a buffer from the
  // heap on every step.
  const auto shallower = [](const auto& a, const auto& b) { return a.first < b.first; };
  for (auto it = writes.begin(); it != writes.end(); ++it)
    std::rotate(std::upper_bound(writes.begin(), it, *it, shallower), it, it + 1);
  for (const auto& [depth, body] : writes) {
    BodyState& s = *body->simulationState();
    const btTransform frame = s.objectFrame();
    body->transform().setPositionAndRotation(fromBt(frame.getOrigin()), fromBt(frame.getRotation()));
    s.lastPose = worldPoseOf(body->transform());
    s.movePosition.reset();
    s.moveRotation.reset();
  }
}

}  // namespace engine::detail
