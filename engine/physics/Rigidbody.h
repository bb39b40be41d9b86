#pragma once
// A rigid body: puts its object under the simulation. The colliders on its
// object and on descendants without a body of their own make its shape; its
// mass spreads over them by volume.
//
// Units: metres, kilograms, seconds; velocity in m/s, angular velocity in
// rad/s, forces in newtons. Directions and points are in world space.
//
// Settings (content fields, with defaults):
//   mass                    1 kg, above 0 (smaller values are raised to 1e-7)
//   drag                    0; each fixed step velocity shrinks by 1 / (1 + drag * dt)
//   angularDrag             0.05; the same for angular velocity
//   useGravity              true
//   isKinematic             false; a kinematic body is moved only by code
//                           (movePosition, moveRotation or its Transform) and pushes
//                           dynamic bodies without being pushed back
//   collisionDetectionMode  Discrete
//   constraints             None; frozen world axes
//
// Each fixed step the body's Transform is read before the simulation and,
// for a dynamic body that moved, written after it. A Transform written by
// code teleports a dynamic body; a kinematic body travels there during the
// next step, with the velocity that takes, pushing what is in its way. A
// kinematic body moved with movePosition/moveRotation travels the same way
// and its Transform follows after the step.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/RigidbodyTypes.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float kilograms);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool on);
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
  void setCollisionDetectionMode(CollisionDetectionMode mode);
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints constraints);

  // Velocity of the centre of mass. Setting it on a kinematic body does nothing.
  Vec3 velocity() const;
  void setVelocity(const Vec3& metresPerSecond);
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& radiansPerSecond);
  // Velocity of the body at a world point, spin included.
  Vec3 getPointVelocity(const Vec3& worldPoint) const;

  // The object's world placement as the simulation holds it. Setting it
  // teleports the body and its Transform at once, without a velocity.
  Vec3 position() const;
  void setPosition(const Vec3& worldPosition);
  Quat rotation() const;
  void setRotation(const Quat& worldRotation);
  // Where the body goes during the next fixed step. A kinematic body travels
  // there (pushing what is in the way); a dynamic one is placed there.
  void movePosition(const Vec3& worldPosition);
  void moveRotation(const Quat& worldRotation);

  // Forces act on dynamic bodies only, and wake them. See ForceMode for units.
  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);

  // The centre of mass, in world space and in the object's space.
  Vec3 worldCenterOfMass() const;
  Vec3 centerOfMass() const;

  // A body that rests for two seconds sleeps: it stops moving and costs
  // little until something touches it, a force reaches it or code wakes it.
  bool isSleeping() const;
  void sleep();
  void wakeUp();

  // True while the body is part of a running simulation (its object active).
  bool isSimulated() const { return state_ != nullptr; }
  detail::BodyState* simulationState() const { return state_.get(); }

  void onActivate() override;
  void onDeactivate() override;

 private:
  friend class PhysicsWorld;
  void applyMode();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
