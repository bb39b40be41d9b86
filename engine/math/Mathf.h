#pragma once
// Scalar helpers shared by every module. Angles are in degrees; every
// function is pure and safe to call from any thread.
#include <cmath>
#include <limits>

namespace engine::math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The program's float near-equality: a relative tolerance of 1e-6, with a
// floor of eight times the smallest positive (denormal) float so that two
// values at or next to zero still compare equal.
inline bool approximately(float a, float b) {
  const float tolerance = std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)),
                                    8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(a - b) < tolerance;
}

inline float clamp(float value, float lo, float hi) {
  return value < lo ? lo : (value > hi ? hi : value);
}
inline int clamp(int value, int lo, int hi) {
  return value < lo ? lo : (value > hi ? hi : value);
}
inline float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
// Where v lies between a and b, clamped to 0..1; 0 when a == b.
inline float inverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : clamp01((value - a) / (b - a));
}

// 1 for zero and positive values, -1 for negative ones.
inline float sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// t wrapped into [0, length]: a modulo that stays positive for negative t.
inline float repeat(float t, float length) {
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Integer modulo that stays in [0, divisor) for negative values; divisor > 0.
inline int positiveModulo(int value, int divisor) {
  const int remainder = value % divisor;
  return remainder < 0 ? remainder + divisor : remainder;
}
// t bounced back and forth between 0 and length.
inline float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Shortest signed turn from current to target, in (-180, 180].
inline float deltaAngle(float current, float target) {
  float delta = repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
// Lerp along the shorter arc; t is clamped.
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

// Steps current towards target by at most maxDelta, never past it.
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}
inline float moveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = deltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return moveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards target. `velocity` is the caller's state
// (units per second) and is updated in place; smoothTime is roughly the time
// to reach the target (seconds, at least 1e-4); the change per step is capped
// at maxSpeed * smoothTime (pass kInfinity for no cap); dt is the step in
// seconds (a zero step changes nothing). Never overshoots the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt);
// smoothDamp on an angle in degrees, along the shorter arc. The result is
// not wrapped: it ends near current + deltaAngle(current, target).
float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float dt);

// Round to nearest, exact halves to the even neighbour (0.5 -> 0, 1.5 -> 2).
double roundHalfEven(double value);
float roundHalfEven(float value);

// Deterministic 2D gradient noise in [0, 1], 0.5 at every integer lattice
// point, smooth in between. Non-finite input gives 0.5.
float perlinNoise(float x, float y);

}  // namespace engine::math
