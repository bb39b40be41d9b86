#pragma once
// Sampling a keyed track at a time: linear between keys (spherical for
// rotations), the end values outside the keyed span. Tracks must be in time
// order (AnimationClip::prepare sorts them). Cost: one binary search.
#include <algorithm>
#include <vector>

#include "engine/animation/ClipCurves.h"
#include "engine/math/Rotation.h"

namespace engine {

namespace detail {
inline Vec3 interpolateKey(const Vec3& a, const Vec3& b, float u) { return a + (b - a) * u; }
inline float interpolateKey(float a, float b, float u) { return a + (b - a) * u; }
inline Quat interpolateKey(const Quat& a, const Quat& b, float u) { return math::slerp(a, b, u); }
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
