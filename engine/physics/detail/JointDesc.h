#pragma once
// What a joint asks of the simulation for each of its six axes: x, y, z along
// the joint frame, then about them. Free of Bullet so joint headers can name
// it. Lengths in metres, angles in radians.
#include <array>

namespace engine::detail {

struct JointAxis {
  enum class Motion { Locked, Limited, Free };

  Motion motion = Motion::Locked;
  float lower = 0.0f;  // Limited only
  float upper = 0.0f;
  bool spring = false;
  float stiffness = 0.0f;
  float damping = 0.0f;
  float target = 0.0f;  // where the spring pulls to
  bool motor = false;
  float motorVelocity = 0.0f;  // per second
  float motorForce = 0.0f;
};

struct JointDesc {
  std::array<JointAxis, 6> axes{};
};

}  // namespace engine::detail
