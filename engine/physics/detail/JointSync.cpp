/*
 * Keeps a six-axis Bullet constraint for each joint in step with the joint's bodies and settings.
 * updateJoints() sorts out whether the joint can act at all, then compares a fresh JointBuildKey
 * with the one stored at the last build: a difference means build() replaces the constraint, while
 * limits, springs and motors are simply written again on each pass. The constraint refers to both
 * Bullet bodies and the world keeps a raw pointer to the constraint, so disconnect() must run
 * before either goes away.
 */
#include "engine/physics/detail/JointSync.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/JointState.h"
#include "engine/physics/detail/WorldPose.h"
#include "engine/math/Vector.h"

namespace engine::detail {
namespace {

// The joint frame in its object's space: x along the axis, y along the
// secondary axis made square to it, z = x × y.
Quat jointBasis(const Vec3& axis, const Vec3& secondary) {
  Vec3 x = math::normalized(axis);
  if (x == Vec3(0.0f)) x = kRight;
  // Takes the part of the secondary axis along x away. With x = (1, 0, 0) and secondary (1, 1, 0)
  // the dot product is 1, which leaves (0, 1, 0).
  Vec3 y = math::normalized(secondary - x * math::dot(secondary, x));
  // A secondary axis parallel to x leaves nothing, so another direction is crossed with x. Right
  // replaces up once x is within about 26 degrees of vertical, where a cross product with up would
  // be close to zero.
  if (y == Vec3(0.0f)) y = math::normalized(math::cross(std::fabs(x.y) < 0.9f ? kUp : kRight, x));
  if (y == Vec3(0.0f)) y = kUp;
  const Vec3 z = math::cross(x, y);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Vec3 pointOf(const WorldPose& pose, const Vec3& local) {
  return pose.position + pose.rotation * (pose.scale * local);
}

Vec3 localOf(const WorldPose& pose, const Vec3& world) {
  const Vec3 unscaled = glm::inverse(pose.rotation) * (world - pose.position);
  Vec3 out;
  // Undoes pointOf(). An axis scaled to zero has no inverse, so it yields 0 instead of a division
  // by zero.
  for (int i = 0; i < 3; ++i) out[i] = pose.scale[i] != 0.0f ? unscaled[i] / pose.scale[i] : 0.0f;
  return out;
}

// The body's object pose as the simulation holds it (a kinematic move target
// may already be set while the Transform still shows the old pose).
WorldPose simulatedPose(const Rigidbody& body) {
  const BodyState& s = *body.simulationState();
  const btTransform frame = s.objectFrame();
  return WorldPose{fromBt(frame.getOrigin()), fromBt(frame.getRotation()), s.lastPose.scale};
}

// Holds the settings that build() turns into frames or passes to the world. Anything new that
// build() reads must be added here too, or changing it will not rebuild the constraint.
JointBuildKey keyOf(const Joint& j, const Rigidbody& own, const Rigidbody* connected) {
  JointBuildKey k;
  k.own = &own;
  k.connected = connected;
  k.ownFrame = own.simulationState()->frameVersion;
  k.connectedFrame = connected ? connected->simulationState()->frameVersion : -1;
  k.anchor = j.anchor;
  k.connectedAnchor = j.connectedAnchor;
  k.axis = j.axis;
  k.secondaryAxis = j.secondaryAxisLocal();
  k.autoConfigure = j.autoConfigureConnectedAnchor;
  k.enableCollision = j.enableCollision;
  return k;
}

void build(Simulation& sim, Joint& j, Rigidbody& own, Rigidbody* connected) {
  JointState& js = *j.simulationState();
  disconnect(sim, j);
  const WorldPose ownPose = simulatedPose(own);
  const Vec3 anchorWorld = pointOf(ownPose, j.anchor);
  const Quat basis = ownPose.rotation * jointBasis(j.axis, j.secondaryAxisLocal());
  WorldPose connectedPose;
  if (connected) connectedPose = simulatedPose(*connected);
  // Must be written before keyOf() runs at the end: a key holding the old anchor would differ on
  // the next update and cause another build.
  if (j.autoConfigureConnectedAnchor) j.connectedAnchor = connected ? localOf(connectedPose, anchorWorld) : anchorWorld;
  const Vec3 connectedWorld = connected ? pointOf(connectedPose, j.connectedAnchor) : j.connectedAnchor;

  btRigidBody& ownBody = *own.simulationState()->body;
  btRigidBody& otherBody = connected ? *connected->simulationState()->body : btTypedConstraint::getFixedBody();
  const btTransform inOwn = ownBody.getWorldTransform().inverse() * toBt(anchorWorld, basis);
  // Both frames get the same world basis, so the joint's angles read zero in the pose the bodies
  // have now. A rebuild makes the pose of that moment the new zero.
  const btTransform inOther = otherBody.getWorldTransform().inverse() * toBt(connectedWorld, basis);
  // The connected body is the reference: the joint's angles are this body's turn relative to it.
  js.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(otherBody, ownBody, inOther, inOwn, RO_XYZ);
  // Bullet's flag means "disable collisions between the linked bodies", hence the negation.
  sim.world.addConstraint(js.constraint.get(), !j.enableCollision);
  js.key = keyOf(j, own, connected);
}

void apply(btGeneric6DofSpring2Constraint& c, const JointDesc& desc) {
  for (int i = 0; i < 6; ++i) {
    const JointAxis& a = desc.axes[static_cast<size_t>(i)];
    switch (a.motion) {
      case JointAxis::Motion::Locked: c.setLimit(i, 0, 0); break;
      case JointAxis::Motion::Limited: c.setLimit(i, a.lower, a.upper); break;
      case JointAxis::Motion::Free: c.setLimit(i, 1, -1); break;  // lower above upper: no limit
    }
    // Written even when false, so that a spring switched off on the joint also stops in the
    // constraint.
    c.enableSpring(i, a.spring);
    if (a.spring) {
      c.setStiffness(i, a.stiffness);
      c.setDamping(i, a.damping);
      c.setEquilibriumPoint(i, a.target);
    }
    c.enableMotor(i, a.motor);
    if (a.motor) {
      c.setTargetVelocity(i, a.motorVelocity);
      c.setMaxMotorForce(i, a.motorForce);
    }
  }
}

bool moved(const Rigidbody* body) { return body && body->simulationState()->movedThisStep; }

}  // namespace

void disconnect(Simulation& sim, Joint& j) {
  JointState& js = *j.simulationState();
  if (!js.constraint) return;
  sim.world.removeConstraint(js.constraint.get());
  js.constraint.reset();
}

void disconnectJointsOf(Simulation& sim, const Rigidbody& body) {
  for (Joint* j : sim.joints) {
    const JointState& js = *j->simulationState();
    if (js.constraint && (js.key.own == &body || js.key.connected == &body)) disconnect(sim, *j);
  }
}

void updateJoints(Simulation& sim) {
  // Shared by all joints in the loop, so a field that describe() leaves alone keeps the previous
  // joint's value.
  JointDesc desc;
  for (Joint* j : sim.joints) {
    JointState& js = *j->simulationState();
    Rigidbody* connected = j->connectedBody.get();
    if (connected) {
      js.hadConnected = true;
      js.connectedAtBuild = connected;
      js.ended = false;
    } else if (js.hadConnected) {
      // Still set but dead: the joint ends. Cleared by code: it holds to the world.
      js.ended = !js.connectedAtBuild;
      // Makes this branch run once per lost connection. If ended was set, it stays set until a new
      // connected body appears.
      js.hadConnected = false;
    }
    Rigidbody* own = j->body();
    const bool ready = !js.ended && own && own->isSimulated() && own != connected &&
                       (!connected || connected->isSimulated());
    if (!ready) {
      disconnect(sim, *j);
      continue;
    }
    // Reached only when ready, because keyOf() and build() read the simulation state of both
    // bodies.
    if (!js.constraint || !(keyOf(*j, *own, connected) == js.key)) build(sim, *j, *own, connected);
    j->describe(desc);
    apply(*js.constraint, desc);
    // A sleeping body would not react to its partner being moved from outside, so both ends are
    // woken.
    if (moved(own) || moved(connected)) {
      own->simulationState()->body->activate(true);
      if (connected) connected->simulationState()->body->activate(true);
    }
  }
}

}  // namespace engine::detail
