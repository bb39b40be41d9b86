#pragma once
// A memoised float function: recomputes only when its input changes (by the
// float near-equality).
#include <functional>

#include "engine/math/Mathf.h"

namespace vandoly {

class CachedFloat {
 public:
  explicit CachedFloat(std::function<float(float)> calculator) : calculator(std::move(calculator)) {}

  float get(float rawValue) {
    if (wasCalculated && engine::math::approximately(lastRawValue, rawValue)) return calculatedValue;
    wasCalculated = true;
    lastRawValue = rawValue;
    calculatedValue = calculator(rawValue);
    return calculatedValue;
  }
  void clearCache() { wasCalculated = false; }

  std::function<float(float)> calculator;
  float calculatedValue = 0.0f;
  float lastRawValue = 0.0f;
  bool wasCalculated = false;
};

}  // namespace vandoly
