/*
 * Puts a loaded clip's tracks in time order and turns normalised time into clip seconds. prepare()
 * has to run before length is relied on, since clipTime() multiplies by it and timingLength()
 * compares it with one frame.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

template <typename Key>
void sortKeys(std::vector<Key>& keys, float& lastTime) {
  // A NaN time would break the strict ordering that is_sorted and the sort need.
  std::erase_if(keys, [](const Key& k) { return !std::isfinite(k.time); });
  if (!std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; }))
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  // Only ever raised, so after several tracks it holds the latest key of them all.
  if (!keys.empty()) lastTime = std::max(lastTime, keys.back().time);
}

const TypeRegistration<AnimationClip, Asset> registration("AnimationClip", [](auto& t) {
  t.field("name", &AnimationClip::name)
      .field("length", &AnimationClip::length)
      .field("frameRate", &AnimationClip::frameRate)
      .field("loop", &AnimationClip::loop)
      .field("curves", &AnimationClip::curves)
      .field("blendShapes", &AnimationClip::blendShapes)
      .field("rootMotion", &AnimationClip::rootMotion)
      .field("events", &AnimationClip::events);
});

}  // namespace

void AnimationClip::prepare() {
  float lastTime = 0.0f;
  for (BoneCurve& c : curves) {
    sortKeys(c.position, lastTime);
    sortKeys(c.rotation, lastTime);
    sortKeys(c.scale, lastTime);
  }
  for (BlendShapeCurve& c : blendShapes) sortKeys(c.weight, lastTime);
  sortKeys(rootMotion.position, lastTime);
  sortKeys(rootMotion.rotation, lastTime);
  float ignored = 0.0f;
  // Events are sorted but do not stretch the clip: keys up to 1.0 and an event at 1.4 give a
  // length of 1.0.
  sortKeys(events, ignored);
  // Written as a negation so that NaN is replaced too.
  if (!(length > 0.0f) || !std::isfinite(length)) length = lastTime;
  if (!(frameRate > 0.0f) || !std::isfinite(frameRate)) frameRate = 30.0f;
}

float AnimationClip::timingLength() const {
  const float oneFrame = 1.0f / (frameRate > 0.0f ? frameRate : 30.0f);
  return std::max(length, oneFrame);
}

float AnimationClip::clipTime(float normalizedTime, bool looping) const {
  if (!std::isfinite(normalizedTime)) return 0.0f;
  if (looping) {
    // floor() also wraps negative times: -0.25 gives a fraction of 0.75, which is 1.5 s in a 2 s
    // clip.
    const float fraction = normalizedTime - std::floor(normalizedTime);
    return fraction * length;
  }
  return std::clamp(normalizedTime, 0.0f, 1.0f) * length;
}

}  // namespace engine
