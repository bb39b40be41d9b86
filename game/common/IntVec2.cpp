/*
 * Defines the grid coordinate's direction constants and its conversions to a yaw, a hash and text.
 */
#include "game/common/IntVec2.h"

namespace vandoly {

const IntVec2 IntVec2::zero{0, 0};
const IntVec2 IntVec2::left{-1, 0};
const IntVec2 IntVec2::right{1, 0};
const IntVec2 IntVec2::up{0, 1};
const IntVec2 IntVec2::down{0, -1};

IntVec2 IntVec2::create(const engine::Vec3& v) {
  return {static_cast<std::int32_t>(v.x), static_cast<std::int32_t>(v.z)};
}

// x is tested first, so (1, 1) gives 90. Zero and longer vectors such as (0, -2) fall through to
// 0.
float IntVec2::getRotation() const {
  if (x == -1) return -90.0f;
  if (x == 1) return 90.0f;
  if (y == 1) return 0.0f;
  if (y == -1) return 180.0f;
  return 0.0f;
}

std::int32_t IntVec2::hashCode() const {
  // y - x * 1521134295 + 1809320515, wrapping in 32 bits; an int's own hash is itself.
  std::uint32_t h = static_cast<std::uint32_t>(y) - static_cast<std::uint32_t>(x) * 1521134295u + 1809320515u;
  // Unsigned arithmetic makes the wrap well defined; (1, 0) gives 288186220.
  return static_cast<std::int32_t>(h);
}

std::string IntVec2::toString() const { return "[" + std::to_string(x) + "," + std::to_string(y) + "]"; }

}  // namespace vandoly
