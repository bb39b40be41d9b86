/*
 * Each frame, analyse reads the source's spectrum into bins_, averages the bins into bands_ and
 * passes each band to its listeners. The audio system calls it between onActivate, which enlists
 * the analyser, and onDeactivate, which takes it off.
 */
#include "engine/audio/AudioFrequencyAnalyzer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<AudioFrequencyAnalyzer, Component> registration("AudioFrequencyAnalyzer", [](auto& t) {
  t.field("source", &AudioFrequencyAnalyzer::source)
      .field("sampleCount", &AudioFrequencyAnalyzer::sampleCount)
      .field("bandCount", &AudioFrequencyAnalyzer::bandCount)
      .field("multiplier", &AudioFrequencyAnalyzer::multiplier)
      .field("bandListeners", &AudioFrequencyAnalyzer::bandListeners);
});

constexpr int kMinSamples = 64;
constexpr int kMaxSamples = 8192;

}  // namespace

// Clamps first, then rounds down to a power of two: 100 becomes 64 and 1000 becomes 512.
int AudioFrequencyAnalyzer::safeSampleCount() const {
  const auto clamped = static_cast<unsigned>(std::clamp(sampleCount, kMinSamples, kMaxSamples));
  return static_cast<int>(std::bit_floor(clamped));
}

void AudioFrequencyAnalyzer::onActivate() {
  if (AudioSystem* system = AudioSystem::current()) system->addAnalyzer(*this);
}

void AudioFrequencyAnalyzer::onDeactivate() {
  if (AudioSystem* system = AudioSystem::existing()) system->removeAnalyzer(*this);
}

void AudioFrequencyAnalyzer::analyse() {
  const int samples = safeSampleCount();
  const int count = std::max(bandCount, 0);
  bins_.resize(static_cast<size_t>(samples));
  if (const AudioSource* listened = source.get()) listened->getSpectrumData(bins_);
  else std::fill(bins_.begin(), bins_.end(), 0.0f);

  bands_.assign(static_cast<size_t>(count), 0.0f);
  int from = 0;
  for (int b = 0; b < count; ++b) {
    // With 64 bins and 8 bands the edges are 2, 3, 5, 8, 13, 23, 38 and 64.
    const auto edge = static_cast<int>(std::lround(std::pow(static_cast<float>(samples), static_cast<float>(b + 1) / count)));
    const int to = std::clamp(edge, from + 1, samples);
    float sum = 0.0f;
    for (int k = from; k < to; ++k) sum += bins_[static_cast<size_t>(k)];
    bands_[static_cast<size_t>(b)] = to > from ? sum / static_cast<float>(to - from) * multiplier : 0.0f;
    // Stays one below the bin count so that the next clamp has a valid range; bands left over
    // after the last edge repeat the last bin.
    from = std::min(to, samples - 1);
  }
  // Bands without a listener list, and lists without a band, are skipped.
  const size_t bound = std::min(bandListeners.size(), bands_.size());
  for (size_t b = 0; b < bound; ++b) bandListeners[b].invoke(bands_[b]);
}

}  // namespace engine
