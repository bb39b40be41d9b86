#pragma once
// Sampling a keyed track at a time: linear between keys (spherical for
// rotations, see blendRotation), the end values outside the keyed span. Tracks must be in time
// order (AnimationClip::prepare sorts them). Cost: one binary search.
#include <algorithm>
#include <vector>

#include "engine/animation/ClipCurves.h"
#include "engine/math/Rotation.h"

namespace engine {

// Turns from a to b by the fraction t (0..1) the short way, at constant
// speed. Rotations less than about 23 degrees apart (most neighbouring keys,
// most blends) skip the arc cosine and sines: the spherical weights
// sin(k phi) / sin(phi) are taken from the series sin x = x (1 - x^2 / 6),
// with phi^2 from the dot product, which stays within 0.001 degrees of the
// exact turn there. Wider turns are computed exactly.
inline Quat blendRotation(const Quat& a, const Quat& b, float t) {
  float d = math::dot(a, b);
  const Quat end = d < 0.0f ? -b : b;
  d = d < 0.0f ? -d : d;
  if (d <= 0.98f) return math::slerp(a, end, t);
  const float x = 2.0f * (1.0f - d);          // phi^2, to first order
  const float halfAngleSquared = x * (1.0f + x / 12.0f);  // and to second
  const float s = 1.0f - t;
  const float weightA = s * (1.0f - s * s * halfAngleSquared / 6.0f);
  const float weightB = t * (1.0f - t * t * halfAngleSquared / 6.0f);
  return math::normalize(a * weightA + end * weightB);
}

namespace detail {
inline Vec3 interpolateKey(const Vec3& a, const Vec3& b, float u) { return a + (b - a) * u; }
inline float interpolateKey(float a, float b, float u) { return a + (b - a) * u; }
inline Quat interpolateKey(const Quat& a, const Quat& b, float u) { return blendRotation(a, b, u); }
}  // namespace detail

// The track's value at `time`; the track must not be empty.
template <typename Key>
auto sampleKeys(const std::vector<Key>& keys, float time) -> decltype(keys.front().value) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *after;
  const Key& a = *(after - 1);
  const float span = b.time - a.time;
  const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
  return detail::interpolateKey(a.value, b.value, u);
}

}  // namespace engine
