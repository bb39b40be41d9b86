#include "engine/math/Mathf.h"

#include <cstdint>

#include "engine/math/detail/SmoothDamp.h"

namespace engine::math {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) {
  return detail::smoothDampStep(current, target, velocity, smoothTime, maxSpeed, dt);
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float dt) {
  return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, maxSpeed,
                    dt);
}

// std::round sends halves away from zero; an exact half goes to the even
// neighbour instead, which is twice the rounded half value.
double roundHalfEven(double value) {
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return std::round(value);
}

float roundHalfEven(float value) {
  if (std::fabs(value - std::trunc(value)) == 0.5f) return 2.0f * std::round(value / 2.0f);
  return std::round(value);
}

namespace {

// Integer hash of a lattice corner; any well-mixed hash gives the same look.
std::uint32_t hashCorner(std::uint32_t x, std::uint32_t y) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// Dot product of the corner's gradient with the offset to the sample. The
// eight gradients point along the axes and diagonals; with the diagonals at
// length sqrt(2) the noise stays within [-1, 1].
float cornerGradient(std::uint32_t hash, float dx, float dy) {
  switch (hash & 7u) {
    case 0: return dx + dy;
    case 1: return -dx + dy;
    case 2: return dx - dy;
    case 3: return -dx - dy;
    case 4: return dx;
    case 5: return -dx;
    case 6: return dy;
    default: return -dy;
  }
}

float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The lattice cell of a coordinate, wrapped to 32 bits so that huge inputs
// stay defined (the noise repeats every 2^32 units).
std::uint32_t latticeCell(double floored) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(floored, 4294967296.0)));
}

}  // namespace

float perlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const double floorX = std::floor(static_cast<double>(x));
  const double floorY = std::floor(static_cast<double>(y));
  const float fx = static_cast<float>(static_cast<double>(x) - floorX);
  const float fy = static_cast<float>(static_cast<double>(y) - floorY);
  const std::uint32_t cx = latticeCell(floorX);
  const std::uint32_t cy = latticeCell(floorY);

  const float n00 = cornerGradient(hashCorner(cx, cy), fx, fy);
  const float n10 = cornerGradient(hashCorner(cx + 1u, cy), fx - 1.0f, fy);
  const float n01 = cornerGradient(hashCorner(cx, cy + 1u), fx, fy - 1.0f);
  const float n11 = cornerGradient(hashCorner(cx + 1u, cy + 1u), fx - 1.0f, fy - 1.0f);

  const float u = fade(fx);
  const float v = fade(fy);
  const float noise = lerpUnclamped(lerpUnclamped(n00, n10, u), lerpUnclamped(n01, n11, u), v);
  return clamp01(0.5f * (noise + 1.0f));
}

}  // namespace engine::math
