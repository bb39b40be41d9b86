#pragma once
// The small records joints are set up with. Angles in degrees, angular
// speeds in degrees per second, forces in newtons (N·m about an axis).
#include <array>
#include <limits>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

// Drives a hinge towards an angular speed.
struct JointMotor {
  float targetVelocity = 0.0f;  // deg/s about the hinge axis
  float force = 0.0f;           // the most torque the motor may use, N·m

  static void describe(RecordBuilder<JointMotor>& r) {
    r.field("targetVelocity", &JointMotor::targetVelocity).field("force", &JointMotor::force);
  }
};

// The range a hinge may turn in, from its angle when it was connected.
struct JointLimits {
  float min = 0.0f;  // degrees, -180..0 in practice
  float max = 0.0f;  // degrees, 0..180

  static void describe(RecordBuilder<JointLimits>& r) {
    r.field("min", &JointLimits::min).field("max", &JointLimits::max);
  }
};

// Pulls a hinge towards an angle.
struct JointSpring {
  float spring = 0.0f;          // N·m per radian
  float damper = 0.0f;          // N·m per radian per second
  float targetPosition = 0.0f;  // degrees

  static void describe(RecordBuilder<JointSpring>& r) {
    r.field("spring", &JointSpring::spring).field("damper", &JointSpring::damper).field("targetPosition", &JointSpring::targetPosition);
  }
};

// A spring and damper pulling one axis of a configurable joint towards its
// target; off while both are 0.
struct JointDrive {
  float positionSpring = 0.0f;  // N/m (N·m/rad about an angular axis)
  float positionDamper = 0.0f;  // N·s/m (N·m·s/rad)
  // Kept for content; the simulation's springs have no force cap.
  float maximumForce = std::numeric_limits<float>::max();

  bool active() const { return positionSpring > 0.0f || positionDamper > 0.0f; }

  static void describe(RecordBuilder<JointDrive>& r) {
    r.field("positionSpring", &JointDrive::positionSpring)
        .field("positionDamper", &JointDrive::positionDamper)
        .field("maximumForce", &JointDrive::maximumForce);
  }
};

// What a configurable joint allows along or about one of its axes.
enum class ConfigurableJointMotion { Locked, Limited, Free };

template <>
struct EnumNames<ConfigurableJointMotion> {
  static constexpr std::array<std::pair<const char*, ConfigurableJointMotion>, 3> names{{
      {"Locked", ConfigurableJointMotion::Locked},
      {"Limited", ConfigurableJointMotion::Limited},
      {"Free", ConfigurableJointMotion::Free},
  }};
};

}  // namespace engine
