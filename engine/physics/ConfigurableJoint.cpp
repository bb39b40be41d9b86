/*
 * Translates the joint's fields into the six JointAxis records of a JointDesc. describe fills axes
 * 0 to 2 with movement along x, y and z and axes 3 to 5 with turning about them, each through
 * setAxis. The target rotation first passes through jointAngles, and angular limits are turned
 * from degrees into radians on the way.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {
namespace {

const TypeRegistration<ConfigurableJoint, Joint> registration("ConfigurableJoint", [](auto& t) {
  t.field("secondaryAxis", &ConfigurableJoint::secondaryAxis)
      .field("xMotion", &ConfigurableJoint::xMotion)
      .field("yMotion", &ConfigurableJoint::yMotion)
      .field("zMotion", &ConfigurableJoint::zMotion)
      .field("angularXMotion", &ConfigurableJoint::angularXMotion)
      .field("angularYMotion", &ConfigurableJoint::angularYMotion)
      .field("angularZMotion", &ConfigurableJoint::angularZMotion)
      .field("linearLimit", &ConfigurableJoint::linearLimit)
      .field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit)
      .field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit)
      .field("angularYLimit", &ConfigurableJoint::angularYLimit)
      .field("angularZLimit", &ConfigurableJoint::angularZLimit)
      .field("xDrive", &ConfigurableJoint::xDrive)
      .field("yDrive", &ConfigurableJoint::yDrive)
      .field("zDrive", &ConfigurableJoint::zDrive)
      .field("angularXDrive", &ConfigurableJoint::angularXDrive)
      .field("angularYZDrive", &ConfigurableJoint::angularYZDrive)
      .field("targetPosition", &ConfigurableJoint::targetPosition)
      .field("targetRotation", &ConfigurableJoint::targetRotation);
});

using Axis = detail::JointAxis;

Axis::Motion motionOf(ConfigurableJointMotion m) {
  switch (m) {
    case ConfigurableJointMotion::Locked: return Axis::Motion::Locked;
    case ConfigurableJointMotion::Limited: return Axis::Motion::Limited;
    case ConfigurableJointMotion::Free: break;
  }
  // A value outside the three names also ends up Free.
  return Axis::Motion::Free;
}

void setAxis(Axis& a, ConfigurableJointMotion motion, float lower, float upper, const JointDrive& drive, float target) {
  a.motion = motionOf(motion);
  a.lower = lower;
  a.upper = upper;
  // A locked axis gets no spring even with an active drive, and a drive with both values at 0
  // leaves it off.
  a.spring = drive.active() && a.motion != Axis::Motion::Locked;
  a.stiffness = drive.positionSpring;
  a.damping = drive.positionDamper;
  a.target = target;
}

// The turn about x, then y, then z of the joint frame that gives `q`, the way
// the simulation measures a joint's angles.
btVector3 jointAngles(const Quat& q) {
  // elem counts down the columns, so 5 is row 2, column 1. A turn of +30 degrees about x alone has
  // element 5 = 0.5 and element 8 = 0.866, giving atan2(-0.5, 0.866) = -30 degrees, which is the
  // simulation's opposite count.
  const btMatrix3x3 m(detail::toBt(glm::normalize(q)));
  auto elem = [&](int i) { return m[i % 3][i / 3]; };
  // Rounding can leave the element slightly outside asin's range of -1..1.
  const btScalar sinY = std::clamp(elem(2), btScalar(-1), btScalar(1));
  return btVector3(btAtan2(-elem(5), elem(8)), btAsin(sinY), btAtan2(-elem(1), elem(0)));
}

}  // namespace

void ConfigurableJoint::describe(detail::JointDesc& desc) const {
  // A negative limit counts as 0, so lower never ends up above upper.
  const float limit = std::max(linearLimit, 0.0f);
  setAxis(desc.axes[0], xMotion, -limit, limit, xDrive, targetPosition.x);
  setAxis(desc.axes[1], yMotion, -limit, limit, yDrive, targetPosition.y);
  setAxis(desc.axes[2], zMotion, -limit, limit, zDrive, targetPosition.z);
  const btVector3 turn = jointAngles(targetRotation);
  // y is the middle angle, read through asin, so its range is kept under 90 degrees; 120 becomes
  // 89.9.
  const float y = std::clamp(angularYLimit, 0.0f, 89.9f) * math::kDegToRad;
  const float z = std::max(angularZLimit, 0.0f) * math::kDegToRad;
  // The simulation counts angles the other way round from a turn about the
  // axis; the target angles above are already in its count.
  setAxis(desc.axes[3], angularXMotion, -highAngularXLimit * math::kDegToRad, -lowAngularXLimit * math::kDegToRad,
          angularXDrive, turn.x());
  setAxis(desc.axes[4], angularYMotion, -y, y, angularYZDrive, turn.y());
  setAxis(desc.axes[5], angularZMotion, -z, z, angularYZDrive, turn.z());
  // setAxis leaves the motor flag alone, so it is cleared here in case desc arrives with it set;
  // this joint pulls with springs only.
  for (Axis& a : desc.axes) a.motor = false;
}

}  // namespace engine
