#pragma once
// A float range. Note getValue(ratio) is minValue + maxValue * ratio, not a
// lerp between the two: content is tuned against that rule.
#include "engine/core/FieldCodec.h"

namespace vandoly {

struct RangedFloat {
  float minValue = 0.0f;
  float maxValue = 0.0f;

  RangedFloat() = default;
  RangedFloat(float minValue, float maxValue) : minValue(minValue), maxValue(maxValue) {}

  float Clamp(float value) const;
  // Uniform between minValue and maxValue (the shared random source).
  float RandomValue() const;
  bool IsInRange(float value) const { return minValue <= value && value <= maxValue; }
  float getValue(float ratio) const { return minValue + maxValue * ratio; }
  // Below zero scales minValue by -ratio, above zero maxValue by ratio.
  float getCenteredValue(float ratio) const;

  static void describe(engine::RecordBuilder<RangedFloat>& r) {
    r.field("minValue", &RangedFloat::minValue).field("maxValue", &RangedFloat::maxValue);
  }
};

}  // namespace vandoly
