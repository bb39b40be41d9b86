#pragma once
// The small enumerations of rigid bodies. Content names them by the names in
// the EnumNames tables (or by their numbers).
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

// How addForce, addTorque and addForceAtPosition read their vector.
enum class ForceMode {
  Force,           // newtons (N·m for torque), spread over the next fixed step; uses the mass
  Acceleration,    // m/s² (rad/s² for torque) over the next fixed step; ignores the mass
  Impulse,         // N·s, applied at once; uses the mass
  VelocityChange,  // m/s (rad/s), applied at once; ignores the mass
};

enum class CollisionDetectionMode {
  Discrete,    // positions are tested once per fixed step
  Continuous,  // fast bodies are swept so they cannot pass through thin colliders
};

// Axes along or about which the simulation may not move a body (world axes).
// A bit set: combine with |. Content gives a name below or the number.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 0,
  FreezePositionY = 1 << 1,
  FreezePositionZ = 1 << 2,
  FreezeRotationX = 1 << 3,
  FreezeRotationY = 1 << 4,
  FreezeRotationZ = 1 << 5,
  FreezePosition = 0b000111,
  FreezeRotation = 0b111000,
  FreezeAll = 0b111111,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool hasAny(RigidbodyConstraints set, RigidbodyConstraints bits) { return (set & bits) != RigidbodyConstraints::None; }

template <>
struct EnumNames<ForceMode> {
  static constexpr std::array<std::pair<const char*, ForceMode>, 4> names{{
      {"Force", ForceMode::Force},
      {"Acceleration", ForceMode::Acceleration},
      {"Impulse", ForceMode::Impulse},
      {"VelocityChange", ForceMode::VelocityChange},
  }};
};

template <>
struct EnumNames<CollisionDetectionMode> {
  static constexpr std::array<std::pair<const char*, CollisionDetectionMode>, 2> names{{
      {"Discrete", CollisionDetectionMode::Discrete},
      {"Continuous", CollisionDetectionMode::Continuous},
  }};
};

template <>
struct EnumNames<RigidbodyConstraints> {
  static constexpr std::array<std::pair<const char*, RigidbodyConstraints>, 10> names{{
      {"None", RigidbodyConstraints::None},
      {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
      {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
      {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
      {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
      {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
      {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
      {"FreezePosition", RigidbodyConstraints::FreezePosition},
      {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
      {"FreezeAll", RigidbodyConstraints::FreezeAll},
  }};
};

}  // namespace engine
