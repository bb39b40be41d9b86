/*
 * Keeps a playback state, a playhead and countdowns for one-shots, and makes up a spectrum from
 * the main clip's part of that state. Changes that start or end sound go through refreshSounding,
 * which joins or leaves the audio system's list; the system calls advance on listed sources once a
 * frame. live_ follows activation and enabled_ the switch, and both must be true before playback
 * can start.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const TypeRegistration<AudioSource, Component> registration("AudioSource", [](auto& t) {
  t.field("clip", &AudioSource::clip)
      .property("enabled", &AudioSource::enabled, &AudioSource::setEnabled)
      .property("volume", &AudioSource::volume, &AudioSource::setVolume)
      .property("pitch", &AudioSource::pitch, &AudioSource::setPitch)
      .field("loop", &AudioSource::loop)
      .field("playOnActivation", &AudioSource::playOnActivation)
      .field("mute", &AudioSource::mute)
      .property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::setSpatialBlend)
      .operation("play", &AudioSource::play)
      .operation("pause", &AudioSource::pause)
      .operation("resume", &AudioSource::resume)
      .operation("stop", &AudioSource::stop);
});

// The spectrum changes this many times per second of playback.
constexpr float kSpectrumFramesPerSecond = 20.0f;
// Below this the spectrum is flat; above it it falls like music does.
constexpr float kSpectrumKneeHz = 250.0f;

// A well-mixed number in [0, 1) from three inputs.
float unitHash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Multiplying by odd constants keeps neighbouring frames and bins from cancelling out in the
  // xor; the shifts then spread the high bits downwards.
  std::uint32_t h = a ^ (b * 0x9E3779B1u) ^ (c * 0x85EBCA77u);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // The top 24 bits fit a float exactly, so the result cannot round up to 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

void AudioSource::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Stored before play() is called, because canPlay reads it.
  enabled_ = enabled;
  if (!live_) return;  // an inactive object sounds nothing either way
  if (!enabled_) switchOff();
  else if (playOnActivation && clip) play();
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::setPitch(float pitch) { pitch_ = std::clamp(pitch, -3.0f, 3.0f); }
void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

float AudioSource::clipLength() const {
  const AudioClip* c = clip.get();
  return c ? std::max(c->length, 0.0f) : 0.0f;
}

bool AudioSource::canPlay(const char* what) const {
  if (live_ && enabled_) return true;
  Log::warning(std::string("Audio source on \"") + object().name() + "\" cannot " + what + " while it is switched off");
  return false;
}

void AudioSource::play() {
  if (!canPlay("play") || !clip) return;
  time_ = 0.0f;
  state_ = State::Playing;
  refreshSounding();
}

// Holds only the main clip; one-shots still running keep the source on the list and go on counting
// down.
void AudioSource::pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  refreshSounding();
}

void AudioSource::resume() {
  // The state is tested first, so a source that is not paused returns without a warning.
  if (state_ != State::Paused || !canPlay("resume")) return;
  state_ = State::Playing;
  refreshSounding();
}

void AudioSource::stop() {
  state_ = State::Stopped;
  time_ = 0.0f;
  oneShots_.clear();
  refreshSounding();
}

void AudioSource::setTime(float seconds) { time_ = std::clamp(seconds, 0.0f, clipLength()); }

void AudioSource::playOneShot(Ref<AudioClip> shot, float volumeScale) {
  const AudioClip* c = shot.get();
  if (!c || !canPlay("play a one-shot") || volumeScale <= 0.0f) return;
  oneShots_.push_back({shot, std::max(c->length, 0.0f)});
  refreshSounding();
}

void AudioSource::onActivate() {
  // Set before play(), which refuses a source that is not live.
  live_ = true;
  if (playOnActivation && enabled_ && clip) play();
}

// A paused source keeps its state and playhead, so a later resume() can go on from there. Clearing
// the one-shots leaves nothing sounding, and the refresh takes the source off the list.
void AudioSource::switchOff() {
  if (state_ == State::Playing) {
    state_ = State::Stopped;
    time_ = 0.0f;
  }
  oneShots_.clear();
  refreshSounding();
}

void AudioSource::onDeactivate() {
  live_ = false;
  switchOff();
}

bool AudioSource::sounding() const { return live_ && (state_ == State::Playing || !oneShots_.empty()); }

// Joining may create the audio system, while leaving only looks for an existing one, so a source
// that falls silent never brings one into being.
void AudioSource::refreshSounding() {
  if (sounding()) {
    if (AudioSystem* system = AudioSystem::current()) system->addSounding(*this);
  } else if (AudioSystem* system = AudioSystem::existing()) {
    system->removeSounding(*this);
  }
}

void AudioSource::advance(float dt) {
  const float step = dt * pitch_;
  std::erase_if(oneShots_, [&](OneShot& shot) {
    // The absolute value lets one-shots run out at negative pitch too: with dt 0.02 and pitch -2
    // the playhead moves by -0.04 and 0.04 seconds are used up.
    shot.remaining -= std::fabs(step);
    return shot.remaining <= 0.0f || !shot.clip;
  });
  if (state_ == State::Playing) {
    const float length = clipLength();
    time_ += step;
    if (length <= 0.0f) {
      stop();
      return;
    }
    if (time_ >= length || time_ < 0.0f) {
      if (loop) {
        // fmod keeps the sign of the playhead, hence the correction below. In a 2-second clip 2.25
        // wraps to 0.25, and -0.25 becomes 1.75.
        time_ = std::fmod(time_, length);
        if (time_ < 0.0f) time_ += length;
      } else {
        state_ = State::Stopped;
        time_ = 0.0f;
      }
    }
  }
  // The audio system advances only sources on its list, so only leaving it needs telling.
  if (!sounding()) refreshSounding();
}

void AudioSource::getSpectrumData(std::span<float> bins) const {
  // Zeroed before the checks, so each early return leaves a silent spectrum.
  std::fill(bins.begin(), bins.end(), 0.0f);
  const AudioClip* c = clip.get();
  if (!c || state_ != State::Playing || mute || bins.empty()) return;
  const float nyquist = static_cast<float>(std::max(c->frequency, 1)) * 0.5f;
  const std::uint32_t seed = c->signature();
  // The texture holds still within a step of 1/20 second: at 1.23 seconds the step is 24.
  const auto frame = static_cast<std::uint32_t>(std::floor(time_ * kSpectrumFramesPerSecond));
  const AudioLowPassFilter* filter = getComponent<AudioLowPassFilter>();
  const float binWidth = nyquist / static_cast<float>(bins.size());
  for (size_t k = 0; k < bins.size(); ++k) {
    // The middle of the bin. For 64 bins at 44100 Hz a bin is about 344.5 Hz wide, so bin 0 is
    // taken at about 172 Hz.
    const float frequency = (static_cast<float>(k) + 0.5f) * binWidth;
    const float envelope = 1.0f / (1.0f + frequency / kSpectrumKneeHz);
    const float texture = 0.2f + 0.8f * unitHash(seed, frame, static_cast<std::uint32_t>(k));
    bins[k] = volume_ * envelope * texture * (filter ? filter->gainAt(frequency) : 1.0f);
  }
}

}  // namespace engine
