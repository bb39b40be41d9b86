/*
 * Limits values to a range, draws from it, and maps a signed ratio onto its two ends.
 */
#include "game/common/RangedFloat.h"

#include "engine/math/Random.h"

namespace vandoly {

float RangedFloat::Clamp(float value) const {
  if (minValue > value) return minValue;
  if (maxValue < value) return maxValue;
  return value;
}

float RangedFloat::RandomValue() const { return engine::Random::shared().range(minValue, maxValue); }

// For -10 to 20, ratio -0.5 gives -5 and 0.5 gives 10.
float RangedFloat::getCenteredValue(float ratio) const {
  if (ratio < 0.0f) return -ratio * minValue;
  if (ratio > 0.0f) return ratio * maxValue;
  return 0.0f;
}

}  // namespace vandoly
