#pragma once
// Lets its body turn only about `axis` through `anchor`, relative to the
// connected body (or the world).
//
// Fields (content), read at every fixed step:
//   useMotor (false), motor: turns towards motor.targetVelocity (deg/s) with
//       at most motor.force (N·m)
//   useLimits (false), limits: keeps the angle within limits.min..max (deg)
//   useSpring (false), spring: pulls towards spring.targetPosition (deg)
// The angle and its speed count from the pose at connection, positive about
// +axis.
#include "engine/physics/Joint.h"
#include "engine/physics/JointSettings.h"

namespace engine {

class HingeJoint final : public Joint {
 public:
  bool useMotor = false;
  JointMotor motor;
  bool useLimits = false;
  JointLimits limits;
  bool useSpring = false;
  JointSpring spring;

  // Degrees and degrees per second; 0 while not connected.
  float angle() const;
  float velocity() const;

  void describe(detail::JointDesc& desc) const override;
};

}  // namespace engine
