#pragma once
// The one critically damped spring step behind every smoothDamp overload
// (floats, angles, Vec2, Vec3). V needs +, -, * by float, a dot product
// `along(a, b)` and a length cap `capLength(v, max)`, overloaded here.
#include <cmath>

#include "engine/math/Vector.h"

namespace engine::math::detail {

inline float along(float a, float b) { return a * b; }
inline float capLength(float v, float maxLength) {
  return std::fmax(-maxLength, std::fmin(v, maxLength));
}
inline float along(const Vec2& a, const Vec2& b) { return dot(a, b); }
inline float along(const Vec3& a, const Vec3& b) { return dot(a, b); }
inline Vec2 capLength(const Vec2& v, float maxLength) { return clampMagnitude(v, maxLength); }
inline Vec3 capLength(const Vec3& v, float maxLength) { return clampMagnitude(v, maxLength); }

template <typename V>
V smoothDampStep(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed,
                 float dt) {
  if (!(dt > 0.0f)) return current;
  smoothTime = std::fmax(1e-4f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // x + 0.48x^2 + 0.235x^3 in the denominator: a cheap exp(-x) that is
  // accurate for the small x of a frame.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const V change = capLength(V(current - target), maxSpeed * smoothTime);
  const V cappedTarget = current - change;

  const V spring = (velocity + omega * change) * dt;
  velocity = (velocity - omega * spring) * decay;
  V output = cappedTarget + (change + spring) * decay;

  // Past the target along the direction of travel: stop there.
  if (along(target - current, output - target) > 0.0f) {
    output = target;
    velocity = V(0.0f);
  }
  return output;
}

}  // namespace engine::math::detail
