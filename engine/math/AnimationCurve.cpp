/*
 * Evaluates a piecewise cubic curve over keys held in strictly increasing, finite time order. The
 * constructor and addKey establish that order, and the binary searches and the division by a
 * segment's length depend on it. evaluate first folds the time into the keyed span through
 * wrapTime, then finds the two keys around it and passes them to hermite.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Hermite basis over one segment; tangents are scaled from per unit of time
// to per segment.
float hermite(const Keyframe& from, const Keyframe& to, float time) {
  // Greater than zero, because no two stored keys share a time.
  const float span = to.time - from.time;
  // Either tangent is enough to make a step, and returning here keeps infinity out of the
  // arithmetic, where a zero weight times infinity would give NaN.
  if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
  // Position in the segment, 0 to 1. For easeInOut(0, 0, 2, 1) at time 0.5, s is 0.25 and h01 is
  // 0.15625; the tangents are zero, so the result is 0.15625.
  const float s = (time - from.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * from.value + h10 * span * from.outTangent + h01 * to.value +
         h11 * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Has to come before the sort: a NaN time compares false with everything and would break the
  // ordering std::stable_sort requires.
  std::erase_if(keys_, [](const Keyframe& key) { return !std::isfinite(key.time); });
  // Stability keeps keys of equal time in the order given, so the unique step below retains the
  // first of them.
  std::stable_sort(keys_.begin(), keys_.end(), earlier);
  keys_.erase(std::unique(keys_.begin(), keys_.end(),
                          [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
              keys_.end());
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  // Avoids dividing by zero; v1 is dropped and the curve is the single value v0.
  if (t0 == t1) return AnimationCurve({{t0, v0, 0.0f, 0.0f}});
  // The slope is the same when t0 is later than t1, so reversed ends still give the same line
  // after sorting.
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float v) {
  return AnimationCurve({{t0, v, 0.0f, 0.0f}, {t1, v, 0.0f, 0.0f}});
}

int AnimationCurve::addKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) return -1;
  // Finds the first key not earlier than the new one, which is the sole place a duplicate time can
  // be. With keys at 0, 1 and 3, a key at 2 goes in at index 2.
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, earlier);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::addKey(float time, float value) { return addKey({time, value, 0.0f, 0.0f}); }

void AnimationCurve::removeKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

// Needs at least one key; evaluate has already handled the shorter lists.
float AnimationCurve::wrapTime(float time) const {
  const float start = keys_.front().time;
  const float end = keys_.back().time;
  const float span = end - start;
  // A time exactly on the last key counts as inside, so a looping curve gives the last key's value
  // there, not the first's. With keys from 0 to 2 and postWrap Loop, time 5 becomes 1.
  const CurveWrap wrap = time < start ? preWrap : (time > end ? postWrap : CurveWrap::Clamp);
  switch (wrap) {
    case CurveWrap::Loop: return start + math::repeat(time - start, span);
    case CurveWrap::PingPong: return start + math::pingPong(time - start, span);
    case CurveWrap::Clamp: break;
  }
  return math::clamp(time, start, end);
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  time = wrapTime(time);
  // The first key after time ends the segment holding it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  if (next == keys_.begin()) return keys_.front().value;
  // Reached when time equals the last key's time, since upper_bound looks for a strictly later
  // key.
  if (next == keys_.end()) return keys_.back().value;
  return hermite(*(next - 1), *next, time);
}

}  // namespace engine
