/*
 * Evaluates a colour ramp from two independent key lists, one for colour and one for alpha.
 * setKeys passes each list through prepare, which leaves it non-empty, within the size limit,
 * clamped and sorted; sample relies on that. evaluate runs sample once per list with the same mode
 * and joins the results.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Works on the caller's list in place and throws before changing it. listName appears in the error
// text.
template <typename Key>
void prepare(std::vector<Key>& keys, const char* listName) {
  if (keys.empty()) {
    throw std::invalid_argument(std::string("Gradient: the ") + listName + " list is empty");
  }
  if (keys.size() > static_cast<std::size_t>(Gradient::kMaxKeys)) {
    throw std::invalid_argument(std::string("Gradient: ") + std::to_string(keys.size()) + " " +
                                listName + " keys, at most " +
                                std::to_string(Gradient::kMaxKeys) + " are allowed");
  }
  // Clamping comes before sorting so that times pushed onto the same end count as equal and keep
  // their given order: 1.5 followed by 1.2 both become 1 and stay that way round.
  for (Key& key : keys) key.time = math::clamp01(key.time);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Evaluates one sorted, non-empty key list; `value` reads a key's value and
// `mix` blends two values.
template <typename Key, typename Value, typename Mix>
auto sample(const std::vector<Key>& keys, float t, GradientMode mode, Value value, Mix mix) {
  // Also covers a single key, together with the return after the loop.
  if (t <= keys.front().time) return value(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& next = keys[i];
    // Past this test, t lies after the previous key and no later than this one, so their times
    // differ and inverseLerp has a real interval. With two keys at 0.5, t = 0.5 gives the first,
    // and just above it blending starts from the second, a hard jump.
    if (t > next.time) continue;
    // The later key supplies the value: with keys at 0.3 and 1, t = 0.3 gives the first and 0.31
    // the second.
    if (mode == GradientMode::Fixed) return value(next);
    const Key& previous = keys[i - 1];
    return mix(value(previous), value(next), math::inverseLerp(previous.time, next.time, t));
  }
  return value(keys.back());
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
  // Both lists are checked before either member is assigned, so a throw leaves the gradient as it
  // was.
  prepare(colorKeys, "colour");
  prepare(alphaKeys, "alpha");
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::evaluate(float t) const {
  t = math::clamp01(t);
  Color color = sample(
      colorKeys_, t, mode, [](const GradientColorKey& key) { return key.color; },
      [](const Color& a, const Color& b, float f) { return math::lerpUnclamped(a, b, f); });
  // Replaces whatever alpha the colour keys carried. Red to green with alpha from 1 to 0 gives
  // (0.75, 0.25, 0) and alpha 0.75 at t = 0.25.
  color.a = sample(
      alphaKeys_, t, mode, [](const GradientAlphaKey& key) { return key.alpha; },
      [](float a, float b, float f) { return math::lerpUnclamped(a, b, f); });
  return color;
}

}  // namespace engine
