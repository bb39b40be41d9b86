#pragma once
// Muffles the sound of the audio source on its object: frequencies above
// the cut-off fall away (second order, 12 dB per octave). Headless it
// shapes the source's spectrum (AudioSource::getSpectrumData).
#include "engine/core/Component.h"

namespace engine {

class AudioLowPassFilter : public Component {
 public:
  static constexpr float kMinCutoff = 10.0f;
  static constexpr float kMaxCutoff = 22000.0f;

  // ---- editor-set fields ----
  bool enabled = true;
  float cutoffFrequency = 5000.0f;  // Hz, used clamped to 10..22000
  float lowpassResonanceQ = 1.0f;   // 1..10

  // How much of a sound at `frequency` Hz passes: 1 well below the cut-off,
  // 1/sqrt(2) at it, falling by a quarter per octave above. 1 when disabled.
  float gainAt(float frequency) const;
};

}  // namespace engine
