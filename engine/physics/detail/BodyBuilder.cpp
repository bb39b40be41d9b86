/*
 * Turns bodies, colliders and their Transforms into Bullet objects and puts those in the world. A
 * body's solid colliders are merged into one shape whose frame sits at the centre of mass; static
 * colliders and attached triggers each get a collision object of their own. Poses are read first,
 * then shapes are built for the scale found, then placed, since placing needs the built shape's
 * offset. An attached trigger takes its scale and frame from the body's state, so rebuildBody has
 * to run for the body first.
 */
#include "engine/physics/detail/BodyBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/runtime/Time.h"

namespace engine::detail {
namespace {

constexpr float kFriction = 0.6f;
constexpr float kMinMass = 1e-7f;
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

btTransform objectFrameOf(const WorldPose& pose) { return toBt(pose.position, pose.rotation); }

// Bullet scales velocity by (1 - d)^dt per step; drag asks for 1 / (1 + drag·dt).
float dampingFor(float drag) {
  // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02 the step factor is 1 /
  // 1.02 = 0.980, d is 1 - 0.980^50, about 0.63, and Bullet's 0.37^0.02 gives 0.980 again.
  const float dt = Time::fixedDeltaTime();
  if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
  return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

// Bullet scales pushes along an axis by its factor, so 0 freezes the axis: FreezePositionY alone
// gives (1, 0, 1).
btVector3 freeAxes(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
  return btVector3(hasAny(set, x) ? 0 : 1, hasAny(set, y) ? 0 : 1, hasAny(set, z) ? 0 : 1);
}

void setContinuous(btRigidBody& body, bool on) {
  if (!on || body.getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE) {
    body.setCcdMotionThreshold(0);
    body.setCcdSweptSphereRadius(0);
    return;
  }
  btVector3 lo, hi;
  // The bounds are taken in the body's own frame. A shape 0.2 m thin gets a threshold of 0.1 m per
  // step and a swept sphere of radius 0.09 m, which fits inside its thinnest side.
  body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 size = hi - lo;
  const btScalar radius = 0.5f * std::min({size.x(), size.y(), size.z()});
  // Sweep once a step moves the body farther than half its thinnest size.
  body.setCcdMotionThreshold(radius);
  body.setCcdSweptSphereRadius(0.9f * radius);
}

// The shapes of a body with several colliders, in one compound around the
// centre of mass.
btCompoundShape* buildCompound(BodyState& s, btTransform& principal, btVector3& inertiaPerKg) {
  s.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.children.size()));
  std::vector<btScalar> masses;
  float volume = 0.0f;
  // Masses are shares of 1 kg by volume, so the inertia comes out per kilogram: volumes 3 and 1
  // give 0.75 and 0.25. If no shape has volume, the shares are equal, which avoids dividing by 0.
  for (Collider* c : s.children) volume += c->simulationState()->built.volume;
  for (Collider* c : s.children) {
    ColliderState& cs = *c->simulationState();
    s.compound->addChildShape(cs.inBody, cs.built.shape.get());
    masses.push_back(volume > 0.0f ? cs.built.volume / volume : 1.0f / static_cast<float>(s.children.size()));
  }
  s.compound->calculatePrincipalAxisTransform(masses.data(), principal, inertiaPerKg);
  // Children were added in the object's frame; they move into the principal frame so that the
  // body's origin is its centre of mass. Bounds are refreshed once after the loop rather than per
  // child.
  const btTransform toPrincipal = principal.inverse();
  for (int i = 0; i < s.compound->getNumChildShapes(); ++i)
    s.compound->updateChildTransform(i, toPrincipal * s.compound->getChildTransform(i), false);
  s.compound->recalculateLocalAabb();
  return s.compound.get();
}

void configureObject(btCollisionObject& o) {
  o.setFriction(kFriction);
  o.setRestitution(0);
}

}  // namespace

void ensureShape(Collider& collider, const Vec3& scale, bool convexOnly) {
  ColliderState& cs = *collider.simulationState();
  // Scale is the one key of this cache. After a change of description or of convexOnly at the same
  // scale, builtScale must be empty, or the old shape stays.
  if (cs.builtScale && *cs.builtScale == scale) return;
  cs.built = buildShape(collider.shapeDesc(), scale, convexOnly);
  if (cs.built.shape) cs.built.shape->setUserPointer(&collider);
  cs.builtScale = scale;
}

WorldPose placementInBody(const Collider& collider, const Rigidbody& body, const Vec3& bodyScale) {
  if (&collider.object() == &body.object()) return WorldPose{Vec3(0.0f), identityRotation(), bodyScale};
  return poseInAncestor(collider.transform(), body.transform(), bodyScale);
}

// Needs ensureShape first for the offset, which is applied inside the placement: position (2, 0,
// 0) with offset (0, 1, 0) and no rotation gives a shape frame at (2, 1, 0).
void placeInBody(Collider& collider, const WorldPose& placement) {
  ColliderState& cs = *collider.simulationState();
  cs.relativePosition = placement.position;
  cs.relativeRotation = placement.rotation;
  cs.inBody = toBt(cs.relativePosition, cs.relativeRotation) * btTransform(btQuaternion::getIdentity(), cs.built.offset);
}

void rebuildBody(Simulation& sim, Rigidbody& rb) {
  BodyState& s = *rb.simulationState();
  // A Transform that is not a finite number keeps the last good pose.
  const WorldPose read = worldPoseOf(rb.transform());
  const WorldPose pose = read.finite() ? read : s.lastPose;
  s.lastPose = pose;
  s.children.clear();
  for (Collider* c : s.solids) {
    const WorldPose placement = placementInBody(*c, rb, pose.scale);
    // Colliders with an unusable placement or without a shape stay in solids but add no mass or
    // contacts to the body until a later rebuild.
    if (!placement.finite()) continue;
    ensureShape(*c, placement.scale, true);
    placeInBody(*c, placement);
    if (c->simulationState()->built.shape) s.children.push_back(c);
  }

  btCollisionShape* shape = &s.noShape;
  btTransform bodyInObject = btTransform::getIdentity();
  btVector3 inertiaPerKg(1, 1, 1);
  s.compound.reset();
  if (s.children.size() == 1) {
    ColliderState& only = *s.children.front()->simulationState();
    shape = only.built.shape.get();
    // A lone collider needs no compound: its own frame becomes the body frame, so the centre of
    // mass is the shape's origin.
    bodyInObject = only.inBody;
    shape->calculateLocalInertia(1, inertiaPerKg);
  } else if (s.children.size() > 1) {
    shape = buildCompound(s, bodyInObject, inertiaPerKg);
  }

  btVector3 velocity(0, 0, 0), spin(0, 0, 0);
  if (s.body) {
    velocity = s.body->getLinearVelocity();
    spin = s.body->getAngularVelocity();
    removeBodyFromWorld(sim, rb);
    s.body->setCollisionShape(shape);
  } else {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertiaPerKg);
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserPointer(&s.participant);
  }
  s.bodyInObject = bodyInObject;
  s.localInertia = inertiaPerKg;
  ++s.frameVersion;
  const btTransform frame = objectFrameOf(pose) * bodyInObject;
  s.body->setWorldTransform(frame);
  // Bullet derives a kinematic body's velocity from the difference between these two transforms,
  // so they must match or the rebuild would look like motion.
  s.body->setInterpolationWorldTransform(frame);

  Participant& p = s.participant;
  p.body = &rb;
  p.children = &s.children;
  p.collider = s.children.size() == 1 ? s.children.front() : nullptr;
  p.hasShape = !s.children.empty();
  p.layer = rb.object().layer();
  applyBodySettings(sim, rb);
  if (!rb.isKinematic()) {
    s.body->setLinearVelocity(velocity);
    s.body->setAngularVelocity(spin);
  }
}

void applyBodySettings(Simulation& sim, Rigidbody& rb) {
  BodyState& s = *rb.simulationState();
  btRigidBody& body = *s.body;
  // Bullet sorts a body into static or moving and picks its collision filter when it is added, so
  // the body leaves the world before its kinematic flag and mass change.
  removeBodyFromWorld(sim, rb);
  configureObject(body);
  // Without the first flag addRigidBody would overwrite the gravity set below with the world's,
  // and useGravity false would have no effect.
  body.setFlags(BT_DISABLE_WORLD_GRAVITY | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  if (rb.isKinematic()) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    const float mass = std::max(rb.mass(), kMinMass);
    // localInertia is per kilogram, so a new mass needs no shape rebuild. A solid ball of radius
    // 0.5 has 0.1 per kilogram; at 4 kg it gets 0.4.
    body.setMassProps(mass, s.localInertia * mass);
    // Forced because setActivationState does not leave DISABLE_DEACTIVATION, the state a body has
    // while kinematic.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  body.updateInertiaTensor();
  body.setGravity(rb.useGravity() ? toBt(sim.gravity) : btVector3(0, 0, 0));
  body.setDamping(dampingFor(rb.drag()), dampingFor(rb.angularDrag()));
  const RigidbodyConstraints frozen = rb.constraints();
  body.setLinearFactor(freeAxes(frozen, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                RigidbodyConstraints::FreezePositionZ));
  body.setAngularFactor(freeAxes(frozen, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                 RigidbodyConstraints::FreezeRotationZ));
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  setContinuous(body, rb.collisionDetectionMode() == CollisionDetectionMode::Continuous);
  s.participant.dynamic = !rb.isKinematic();
  sim.world.addRigidBody(&body);
  s.inWorld = true;
  sim.aabbsStale = true;
}

void removeBodyFromWorld(Simulation& sim, Rigidbody& rb) {
  BodyState& s = *rb.simulationState();
  // rebuildBody removes a body and applyBodySettings does so again; the flag makes the second call
  // do nothing.
  if (!s.inWorld) return;
  sim.world.removeRigidBody(s.body.get());
  s.inWorld = false;
}

void buildStandalone(Simulation& sim, Collider& collider) {
  removeStandalone(sim, collider);
  ColliderState& cs = *collider.simulationState();
  const WorldPose pose = worldPoseOf(collider.transform());
  cs.lastPose = pose;
  cs.participant = Participant{};
  if (!pose.finite()) return;  // built once its Transform is a number again
  Participant& p = cs.participant;
  p.body = cs.body;
  p.collider = &collider;
  p.trigger = collider.isTrigger();
  p.layer = collider.object().layer();
  // A concave mesh can only stand still; anything that moves with a body is its hull.
  WorldPose placement;
  if (cs.body) {
    placement = placementInBody(collider, *cs.body, cs.body->simulationState()->lastPose.scale);
    if (!placement.finite()) return;
  }
  ensureShape(collider, cs.body ? placement.scale : pose.scale, cs.body != nullptr);
  if (!cs.built.shape) return;
  p.hasShape = true;

  cs.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *cs.object;
  o.setCollisionShape(cs.built.shape.get());
  o.setUserPointer(&cs.participant);
  configureObject(o);
  int flags = collider.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (cs.body) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    placeInBody(collider, placement);
    o.setWorldTransform(cs.body->simulationState()->objectFrame() * cs.inBody);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    o.setWorldTransform(objectFrameOf(pose) * btTransform(btQuaternion::getIdentity(), cs.built.offset));
  }
  o.setCollisionFlags(flags);
  sim.world.addCollisionObject(&o, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
  // Attached triggers follow a moving body; static things sleep until moved.
  o.forceActivationState(cs.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  cs.moving = false;
}

void removeStandalone(Simulation& sim, Collider& collider) {
  ColliderState& cs = *collider.simulationState();
  if (!cs.object) return;
  // The world keeps a plain pointer, so the object leaves it before it is freed.
  sim.world.removeCollisionObject(cs.object.get());
  cs.object.reset();
  cs.participant.hasShape = false;
}

void placeAttachedTrigger(Collider& trigger, const btTransform& bodyObjectFrame) {
  ColliderState& cs = *trigger.simulationState();
  if (cs.object) cs.object->setWorldTransform(bodyObjectFrame * cs.inBody);
}

}  // namespace engine::detail
