#pragma once
// A sound as content describes it: a name and a length. There are no
// samples; playback is a playhead over the length (AudioSource.h).
//
// Content: one asset file per clip, loaded by resource path
// ("Music/UpliftingDanceElectro" is content/Music/UpliftingDanceElectro.json):
//   {"asset": "AudioClip", "fields": {"name": "UpliftingDanceElectro", "length": 151.2}}
// or a RIFF/WAVE sound file (content/Sounds/Place1.wav), of which only the
// header is read: the clip's name is the file's name without its extension,
// its length the sample frames over the rate.
// Load with `AudioClip::load(path)`: a path that names nothing gives null
// without a log line (the caller says what that means for it); a broken file
// gives null and the located content error in the log.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
 public:
  std::string name;
  float length = 0.0f;     // seconds, 0 or more
  int frequency = 44100;   // samples per second
  int channels = 2;

  AudioClip() = default;
  AudioClip(std::string name, float length) : name(std::move(name)), length(length) {}

  // The clip at a resource path of the current World's content; null when
  // there is none (not logged), it is not a clip or the file is broken
  // (both logged). Loaded once per path.
  static AudioClip* load(std::string_view path);

  // The clip a WAVE file's bytes describe (PCM or float samples, any rate and
  // channel count), named `name`. Throws std::runtime_error saying what is
  // wrong for anything else.
  static std::unique_ptr<AudioClip> decodeWav(std::span<const unsigned char> bytes, std::string name);

  // A number fixed by the clip's name, the seed of its spectrum.
  std::uint32_t signature() const;
};

}  // namespace engine
