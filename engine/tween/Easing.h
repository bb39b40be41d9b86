#pragma once
// Evaluates eases (Ease.h), for tweens and for code that only wants an eased
// number (a progress bar shaped by an ease, a coin's flight):
//
//   float y = Easing::easedValue(0.0f, 1.0f, 0.3f, Ease::InOutSine);
//
// `ratio` is the time fraction; values outside 0..1 are clamped. Results may
// leave 0..1 (back and elastic overshoot). Unset means the library default
// ease (out-quad unless the settings say otherwise).
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Easing {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;

  // The eased fraction. `period` 0 takes the ease's default; Custom reads
  // `curve` (null: linear) across the span of its keys.
  static float evaluate(Ease ease, float ratio, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f,
                        const AnimationCurve* curve = nullptr);
  // from + (to - from) * evaluate(ease, ratio).
  static float easedValue(float from, float to, float ratio, Ease ease);
  static float easedValue(float from, float to, float ratio, const AnimationCurve& curve);
  // The default that Unset stands for, in the current World's tween settings
  // (out-quad without a World).
  static Ease defaultEase();
};

}  // namespace engine
