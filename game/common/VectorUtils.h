/*
 * Gives small stateless helpers that work on a vector axis by axis or pick one axis by its
 * engine::Axis value.
 */
#pragma once
// Per-axis vector functions.
#include "engine/math/Axis.h"
#include "engine/math/Types.h"

namespace vandoly::VectorUtils {

inline engine::Vec3 divideBy(const engine::Vec3& v, const engine::Vec3& dividedBy) { return v / dividedBy; }
inline engine::Vec3 multiply(const engine::Vec3& v, const engine::Vec3& by) { return v * by; }
// 1 for each component that is exactly 0, else 0.
inline engine::Vec3 getInvertedDirection(const engine::Vec3& d) {
  // {0, 2, 0} gives {1, 0, 1}; -0.0f also counts as 0, while a tiny non-zero component gives 0.
  return {d.x == 0.0f ? 1.0f : 0.0f, d.y == 0.0f ? 1.0f : 0.0f, d.z == 0.0f ? 1.0f : 0.0f};
}
inline engine::Vec3 getVectorForAxis(engine::Axis axis) {
  switch (axis) {
    case engine::Axis::X: return engine::kRight;
    case engine::Axis::Y: return engine::kUp;
    case engine::Axis::Z: return engine::kForward;
  }
  // Reached when axis matches none of the cases; the result is then a zero vector, not a
  // direction.
  return engine::Vec3(0.0f);
}
inline float getValueForAxis(const engine::Vec3& v, engine::Axis axis) {
  switch (axis) {
    case engine::Axis::X: return v.x;
    case engine::Axis::Y: return v.y;
    case engine::Axis::Z: return v.z;
  }
  return 0.0f;
}

}  // namespace vandoly::VectorUtils
