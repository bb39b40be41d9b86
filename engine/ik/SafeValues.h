#pragma once
// The guards every solver setting goes through: weights live in 0..1, and a
// non-finite value is refused so that it can never reach a bone.
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Types.h"
#include "engine/math/Vector.h"

namespace engine::ik {

using math::isFinite;
// Finite and not the zero quaternion (which turns nothing into NaN).
inline bool isUsableRotation(const Quat& q) {
  return isFinite(q) && (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f || q.w != 0.0f);
}

// weight = value clamped to 0..1; a NaN or infinite value leaves weight alone.
inline void assignWeight(float& weight, float value) {
  if (std::isfinite(value)) weight = math::clamp01(value);
}

// A stored weight as the solver uses it: clamped, NaN read as 0.
inline float usableWeight(float weight) { return std::isfinite(weight) ? math::clamp01(weight) : 0.0f; }

}  // namespace engine::ik
