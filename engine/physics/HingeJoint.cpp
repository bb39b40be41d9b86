/*
 * Describes a joint that turns about a single axis and reports how far and how fast it has turned.
 * describe starts from a default JointDesc and changes just one axis, while angle and velocity
 * read the live constraint. Angles in the fields are degrees, the simulation works in radians, and
 * kTurnSign flips the direction between them.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/JointState.h"

namespace engine {
namespace {

const TypeRegistration<HingeJoint, Joint> registration("HingeJoint", [](auto& t) {
  t.field("useMotor", &HingeJoint::useMotor)
      .field("motor", &HingeJoint::motor)
      .field("useLimits", &HingeJoint::useLimits)
      .field("limits", &HingeJoint::limits)
      .field("useSpring", &HingeJoint::useSpring)
      .field("spring", &HingeJoint::spring);
});

constexpr int kHingeAxis = 3;  // about the joint frame's x

// The simulation counts a joint's angles the other way round from a turn
// about the axis.
constexpr float kTurnSign = -1.0f;

}  // namespace

void HingeJoint::describe(detail::JointDesc& desc) const {
  desc = detail::JointDesc{};
  detail::JointAxis& a = desc.axes[kHingeAxis];
  a.motion = useLimits ? detail::JointAxis::Motion::Limited : detail::JointAxis::Motion::Free;
  // Flipping the sign swaps the ends: limits of -30..90 become -90..30, so max supplies lower and
  // min supplies upper.
  a.lower = kTurnSign * limits.max * math::kDegToRad;
  a.upper = kTurnSign * limits.min * math::kDegToRad;
  a.spring = useSpring;
  a.stiffness = spring.spring;
  a.damping = spring.damper;
  a.target = kTurnSign * spring.targetPosition * math::kDegToRad;
  a.motor = useMotor;
  a.motorVelocity = kTurnSign * motor.targetVelocity * math::kDegToRad;
  a.motorForce = motor.force;
}

float HingeJoint::angle() const {
  if (!isConnected()) return 0.0f;
  btGeneric6DofSpring2Constraint& c = *simulationState()->constraint;
  // Refreshes the constraint's cached angle from the bodies' present poses before it is read.
  c.calculateTransforms();
  return kTurnSign * c.getAngle(0) * math::kRadToDeg;
}

float HingeJoint::velocity() const {
  if (!isConnected()) return 0.0f;
  btGeneric6DofSpring2Constraint& c = *simulationState()->constraint;
  c.calculateTransforms();
  // The subtraction order sets the sign here, so kTurnSign is not applied.
  const btVector3 relative = c.getRigidBodyB().getAngularVelocity() - c.getRigidBodyA().getAngularVelocity();
  return relative.dot(c.getAxis(0)) * math::kRadToDeg;
}

}  // namespace engine
