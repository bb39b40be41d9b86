#pragma once
// An integer grid coordinate with value equality. Text form "[x,y]".
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/math/Types.h"

namespace vandoly {

class IntVec2 {
 public:
  std::int32_t x = 0;
  std::int32_t y = 0;

  IntVec2() = default;
  IntVec2(std::int32_t x, std::int32_t y) : x(x), y(y) {}

  static IntVec2 create(std::int32_t x, std::int32_t y) { return {x, y}; }
  // (x, z) of the vector, each truncated toward zero.
  static IntVec2 create(const engine::Vec3& v);

  static const IntVec2 zero, left, right, up, down;

  // A quarter turn to the left: (-y, x).
  IntVec2 getLeft() const { return {-y, x}; }
  engine::Vec2 toV2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  engine::Vec3 toV3xy() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
  engine::Vec3 toV3xz() const { return {static_cast<float>(x), 0.0f, static_cast<float>(y)}; }
  engine::Vec3 toV3zy() const { return {0.0f, static_cast<float>(y), static_cast<float>(x)}; }
  // Yaw in degrees of a unit direction: left -90, right 90, up 0, down 180.
  float getRotation() const;

  IntVec2 operator+(const IntVec2& o) const { return {x + o.x, y + o.y}; }
  IntVec2 operator-(const IntVec2& o) const { return {x - o.x, y - o.y}; }
  IntVec2 operator-() const { return {-x, -y}; }
  bool operator==(const IntVec2& o) const = default;

  std::int32_t hashCode() const;
  std::string toString() const;

  static void describe(engine::RecordBuilder<IntVec2>& r) { r.field("x", &IntVec2::x).field("y", &IntVec2::y); }
};

}  // namespace vandoly

template <>
struct std::hash<vandoly::IntVec2> {
  size_t operator()(const vandoly::IntVec2& v) const {
    return static_cast<size_t>(static_cast<std::uint32_t>(v.hashCode()));
  }
};
