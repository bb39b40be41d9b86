/*
 * Maps a time fraction to a value fraction through one switch over small curve helpers. evaluate
 * clamps the time once and the helpers rely on that. Its parameter s means overshoot, amplitude or
 * flash count depending on the ease, and is ignored by the others. easedValue scales the result
 * onto a range, and Unset goes back through evaluate with the ease from defaultEase.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

constexpr float kPi = math::kPi;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float inPower(float t, int n) { return power(t, n); }
float outPower(float t, int n) { return 1.0f - power(1.0f - t, n); }
float inOutPower(float t, int n) {
  return t < 0.5f ? power(2.0f, n - 1) * power(t, n) : 1.0f - power(-2.0f * t + 2.0f, n) * 0.5f;
}

// Four parabolas of equal steepness that meet at height 1. The first lands at t = 1/d, where n /
// (d * d) is 1; the later ones dip to 0.75, 0.9375 and 0.984375, so n, d and the offsets must
// change together.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// An elastic swing of amplitude a and period p, its phase shifted so that
// it starts at exactly 0 (an amplitude below 1 is raised to 1).
struct Elastic {
  float amplitude, period, shift;
  Elastic(float a, float p) : amplitude(a), period(p) {
    // asin(1 / amplitude) has no value below 1. At exactly 1 it is a quarter turn, hence period /
    // 4.
    if (amplitude < 1.0f) {
      amplitude = 1.0f;
      shift = period / 4.0f;
    } else {
      // Picks the shift where amplitude * sin is 1, so swing(0, 0) is -1 and OutElastic's + 1
      // starts it at 0. Amplitude 2 gives asin(0.5), a shift of period / 12.
      shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
  }
  // a * 2^(10 e) * sin((u - s) * 2 pi / p)
  float swing(float exponent, float u) const {
    return amplitude * std::exp2(10.0f * exponent) * std::sin((u - shift) * kTwoPi / period);
  }
};

float flash(float t, float flashes) {
  const int count = std::max(1, static_cast<int>(std::lround(flashes)));
  const float p = t * static_cast<float>(count);
  // At t = 1, p equals count and would open a segment too many. With the cap, 3 flashes give
  // segment 2 and end at 1, while 2 give segment 1 and end at 0.
  const int segment = std::min(static_cast<int>(p), count - 1);
  const float within = p - static_cast<float>(segment);
  return segment % 2 == 0 ? within : 1.0f - within;
}

}  // namespace

float Easing::evaluate(Ease ease, float t, float s, float period, const AnimationCurve* curve) {
  t = math::clamp01(t);
  switch (ease) {
    case Ease::Unset:
      // A default that is itself Unset would recurse without end, so it becomes OutQuad.
      return evaluate(defaultEase() == Ease::Unset ? Ease::OutQuad : defaultEase(), t, s, period, curve);
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
      return inPower(t, 2);
    case Ease::OutQuad:
      return outPower(t, 2);
    case Ease::InOutQuad:
      return inOutPower(t, 2);
    case Ease::InCubic:
      return inPower(t, 3);
    case Ease::OutCubic:
      return outPower(t, 3);
    case Ease::InOutCubic:
      return inOutPower(t, 3);
    case Ease::InQuart:
      return inPower(t, 4);
    case Ease::OutQuart:
      return outPower(t, 4);
    case Ease::InOutQuart:
      return inOutPower(t, 4);
    case Ease::InQuint:
      return inPower(t, 5);
    case Ease::OutQuint:
      return outPower(t, 5);
    case Ease::InOutQuint:
      return inOutPower(t, 5);
    case Ease::InExpo:
      // The formula leaves 2^-10 at t = 0, so the start is pinned to exactly 0; the other expo
      // eases pin their ends likewise.
      return t == 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                      : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
    case Ease::InBack:
      // Falls below 0 before rising: with s = 1.70158, t = 0.2 gives about -0.046. At t = 1 it is
      // 1 for any s.
      return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      // Both halves must use the same k; they meet at 0.5 whatever its value, since u = -1 gives
      // (-(k + 1) + k + 2) / 2.
      const float k = s * 1.525f;
      if (t < 0.5f) return (4.0f * t * t * ((k + 1.0f) * 2.0f * t - k)) * 0.5f;
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((k + 1.0f) * u + k) + 2.0f) * 0.5f;
    }
    case Ease::InElastic: {
      // The swing still has 2^-10 of its size at the far end, so both ends are returned exactly.
      if (t == 0.0f || t == 1.0f) return t;
      return -Elastic(s, period > 0.0f ? period : 0.3f).swing(t - 1.0f, t - 1.0f);
    }
    case Ease::OutElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      return Elastic(s, period > 0.0f ? period : 0.3f).swing(-t, t) + 1.0f;
    }
    case Ease::InOutElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      const Elastic e(s, period > 0.0f ? period : 0.45f);
      const float u = 2.0f * t - 1.0f;
      return u < 0.0f ? -0.5f * e.swing(u, u) : 0.5f * e.swing(-u, u) + 1.0f;
    }
    case Ease::InBounce:
      return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + outBounce(2.0f * t - 1.0f)) * 0.5f;
    case Ease::Flash:
      return flash(t, s);
    case Ease::InFlash:
      // The quad curve bends the time before the flashes are cut, so they differ in length but
      // still reach full height.
      return flash(inPower(t, 2), s);
    case Ease::OutFlash:
      return flash(outPower(t, 2), s);
    case Ease::InOutFlash:
      return flash(inOutPower(t, 2), s);
    case Ease::Custom: {
      // Also keeps front() and back() below from reading an empty key list.
      if (!curve || curve->length() == 0) return t;
      const float first = curve->keys().front().time;
      const float last = curve->keys().back().time;
      // Stretches t over the key times: keys from 2 to 6 with t = 0.25 read the curve at 3. The
      // curve's values are used as they are, so it need not end at 1.
      return curve->evaluate(first + (last - first) * t);
    }
  }
  return t;
}

float Easing::easedValue(float from, float to, float ratio, Ease ease) {
  // Flash eases get the default overshoot here, 1.70158, which rounds to 2 flashes and so ends
  // back at `from`.
  return from + (to - from) * evaluate(ease, ratio);
}

float Easing::easedValue(float from, float to, float ratio, const AnimationCurve& curve) {
  // Custom ignores the overshoot and period; they are passed only to reach the curve parameter.
  return from + (to - from) * evaluate(Ease::Custom, ratio, kDefaultOvershoot, 0.0f, &curve);
}

Ease Easing::defaultEase() {
  auto* manager = World::existingSystem<TweenManager>();
  return manager ? manager->settings.defaultEase : Ease::OutQuad;
}

}  // namespace engine
