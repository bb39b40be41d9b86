/*
 * Computes how much of a frequency the filter lets through, which AudioSource multiplies into each
 * spectrum bin.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<AudioLowPassFilter, Component> registration("AudioLowPassFilter", [](auto& t) {
  t.field("enabled", &AudioLowPassFilter::enabled)
      .field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency)
      .field("lowpassResonanceQ", &AudioLowPassFilter::lowpassResonanceQ);
});

}  // namespace

// The magnitude of a second-order Butterworth low-pass.
float AudioLowPassFilter::gainAt(float frequency) const {
  if (!enabled) return 1.0f;
  // The clamp keeps the divisor at 10 or more. At twice the cut-off the ratio is 2 and the gain
  // 1/sqrt(17), about 0.24.
  const float ratio = frequency / std::clamp(cutoffFrequency, kMinCutoff, kMaxCutoff);
  return 1.0f / std::sqrt(1.0f + ratio * ratio * ratio * ratio);
}

}  // namespace engine
