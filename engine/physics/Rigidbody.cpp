/*
 * Implements a body component that works with or without a simulation behind it. While active in a
 * world it owns a state_ holding the Bullet body, created and taken away by PhysicsWorld;
 * otherwise positions come from the Transform, velocities read as zero and forces do nothing.
 * Setters store their value and let PhysicsWorld apply it to the live body. Input that is not
 * finite is refused before it can reach Bullet, and calls that change motion also wake the body.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BodyState.h"

namespace engine {
namespace {

// Runs during static initialization. The properties go through the public setters, so values set
// by name get the same checks as values set by code.
const TypeRegistration<Rigidbody, Component> registration("Rigidbody", [](auto& t) {
  t.property("mass", &Rigidbody::mass, &Rigidbody::setMass)
      .property("drag", &Rigidbody::drag, &Rigidbody::setDrag)
      .property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag)
      .property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
      .property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic)
      .property("collisionDetectionMode", &Rigidbody::collisionDetectionMode, &Rigidbody::setCollisionDetectionMode)
      .property("constraints", &Rigidbody::constraints, &Rigidbody::setConstraints);
});

using detail::fromBt;
using detail::toBt;

// The inertia tensor in world space (kg·m²).
btMatrix3x3 worldInertia(const btRigidBody& body) {
  const btVector3 inv = body.getInvInertiaDiagLocal();
  // Bullet stores the inverse, so 0.5 becomes 2. An inverse of 0 marks an axis that cannot be
  // turned; it stays 0 here instead of dividing by zero.
  const btVector3 diag(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0, inv.z() > 0 ? 1 / inv.z() : 0);
  const btMatrix3x3& r = body.getWorldTransform().getBasis();
  // Scaling the columns of r and multiplying by its transpose gives R * D * R^T, the diagonal
  // tensor turned into world axes.
  return r.scaled(diag) * r.transpose();
}

// A value that is not a finite number would poison the whole simulation.
template <typename Value>
bool usable(const Rigidbody& body, const char* what, const Value& v) {
  if (detail::finite(v)) return true;
  Log::warning(std::string("Rigidbody.") + what + " on " + body.object().name() + ": ignored a value that is not a finite number");
  return false;
}

// Non-negative and finite, else `fallback`.
float sane(float value, float lowest, float fallback) { return std::isfinite(value) ? std::max(value, lowest) : fallback; }

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::onActivate() {
  // Null outside a running world; state_ then stays empty and the methods below take their
  // fallback paths.
  world_ = PhysicsWorld::of(*this);
  if (world_) world_->add(*this);
}

void Rigidbody::onDeactivate() {
  // state_ is already empty when the PhysicsWorld destructor has removed this body, and world_
  // must not be used then.
  if (world_ && state_) world_->remove(*this);
}

void Rigidbody::applyMode() {
  if (state_) world_->modeChanged(*this);
}

void Rigidbody::setMass(float kilograms) {
  // The lower limit keeps the mass above zero, because Bullet treats a body of mass 0 as static.
  mass_ = sane(kilograms, 1e-7f, mass_);
  applyMode();
}
void Rigidbody::setDrag(float drag) {
  drag_ = sane(drag, 0.0f, drag_);
  applyMode();
}
void Rigidbody::setAngularDrag(float drag) {
  angularDrag_ = sane(drag, 0.0f, angularDrag_);
  applyMode();
}
void Rigidbody::setUseGravity(bool on) {
  if (useGravity_ == on) return;
  useGravity_ = on;
  applyMode();
}
void Rigidbody::setIsKinematic(bool on) {
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  applyMode();
}
void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
  if (collisionDetectionMode_ == mode) return;
  collisionDetectionMode_ = mode;
  applyMode();
}
void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  applyMode();
}

Vec3 Rigidbody::velocity() const { return state_ ? fromBt(state_->body->getLinearVelocity()) : Vec3(0.0f); }

void Rigidbody::setVelocity(const Vec3& v) {
  if (!usable(*this, "setVelocity", v)) return;
  if (!state_ || isKinematic_) return;
  // setLinearVelocity does not apply the linear factor itself; multiplying by it drops the part
  // along locked axes, whose factor is 0.
  state_->body->setLinearVelocity(toBt(v) * state_->body->getLinearFactor());
  // A sleeping body is not moved by the simulation, so a new velocity would have no effect until
  // something woke it.
  state_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return state_ ? fromBt(state_->body->getAngularVelocity()) : Vec3(0.0f); }

void Rigidbody::setAngularVelocity(const Vec3& w) {
  if (!usable(*this, "setAngularVelocity", w)) return;
  if (!state_ || isKinematic_) return;
  state_->body->setAngularVelocity(toBt(w) * state_->body->getAngularFactor());
  state_->body->activate(true);
}

Vec3 Rigidbody::getPointVelocity(const Vec3& worldPoint) const {
  if (!state_) return Vec3(0.0f);
  const btRigidBody& b = *state_->body;
  // Bullet expects the offset from the centre of mass in world axes and returns v + w x r. With v
  // = (1, 0, 0), w = (0, 0, 2) and r = (0, 1, 0) the result is (-1, 0, 0).
  return fromBt(b.getVelocityInLocalPoint(toBt(worldPoint) - b.getCenterOfMassPosition()));
}

Vec3 Rigidbody::position() const {
  // Bullet places a body by its centre of mass, so the object's origin is asked from objectFrame()
  // and not from the body directly.
  return state_ ? fromBt(state_->objectFrame().getOrigin()) : transform().position();
}

void Rigidbody::setPosition(const Vec3& p) {
  if (!usable(*this, "setPosition", p)) return;
  // The Transform must be set first: teleport reads the new pose from it.
  transform().setPosition(p);
  if (state_) world_->teleport(*this);
}

Quat Rigidbody::rotation() const {
  return state_ ? fromBt(state_->objectFrame().getRotation()) : transform().rotation();
}

void Rigidbody::setRotation(const Quat& q) {
  if (!usable(*this, "setRotation", q)) return;
  transform().setRotation(q);
  if (state_) world_->teleport(*this);
}

void Rigidbody::movePosition(const Vec3& p) {
  if (!usable(*this, "movePosition", p)) return;
  // Only a target for the next step; a second call before then replaces the first. Without a
  // simulation the object moves at once.
  if (state_) state_->movePosition = p;
  else transform().setPosition(p);
}

void Rigidbody::moveRotation(const Quat& q) {
  if (!usable(*this, "moveRotation", q)) return;
  if (state_) state_->moveRotation = glm::normalize(q);
  else transform().setRotation(q);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
  if (!usable(*this, "addForce", force)) return;
  if (!state_ || isKinematic_) return;
  btRigidBody& b = *state_->body;
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(f); break;
    // Multiplying by the mass cancels Bullet's division by it. For mass 2, an acceleration of 3
    // becomes a force of 6, which adds 0.06 m/s over a 0.02 s step, the same as for any other
    // mass.
    case ForceMode::Acceleration: b.applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: b.applyCentralImpulse(f); break;
    // Takes effect at once, whereas forces act over the next step. The factor is applied by hand
    // to keep locked axes still.
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
  }
  b.activate(true);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
  if (!usable(*this, "addTorque", torque)) return;
  if (!state_ || isKinematic_) return;
  btRigidBody& b = *state_->body;
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    // Inertia takes the place of mass here: Bullet multiplies torque by the inverse tensor, which
    // leaves the requested angular acceleration.
    case ForceMode::Acceleration: b.applyTorque(worldInertia(b) * t); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor()); break;
  }
  b.activate(true);
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (!usable(*this, "addForceAtPosition", force) || !usable(*this, "addForceAtPosition", worldPoint)) return;
  if (!state_ || isKinematic_) return;
  btRigidBody& b = *state_->body;
  // The lever arm runs from the centre of mass in world axes; with a zero arm the push causes no
  // spin.
  const btVector3 arm = toBt(worldPoint) - b.getCenterOfMassPosition();
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force: b.applyForce(f, arm); break;
    case ForceMode::Acceleration: b.applyForce(f * mass_, arm); break;
    case ForceMode::Impulse: b.applyImpulse(f, arm); break;
    // Scaled by mass, the centre's velocity changes by `force` whatever the body weighs, while the
    // spin still depends on its inertia.
    case ForceMode::VelocityChange: b.applyImpulse(f * mass_, arm); break;
  }
  b.activate(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  return state_ ? fromBt(state_->body->getCenterOfMassPosition()) : transform().position();
}

// Without a simulation the world position is the object's own, so this gives the local origin.
Vec3 Rigidbody::centerOfMass() const { return transform().inverseTransformPoint(worldCenterOfMass()); }

// A body that Bullet merely considers ready to sleep still counts as awake.
bool Rigidbody::isSleeping() const { return state_ && state_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::sleep() {
  if (!state_ || isKinematic_) return;
  // Velocities are cleared first, or the body would resume its old motion when woken.
  state_->body->setLinearVelocity(btVector3(0, 0, 0));
  state_->body->setAngularVelocity(btVector3(0, 0, 0));
  state_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
  if (state_ && !isKinematic_) state_->body->activate(true);
}

}  // namespace engine
