#include "engine/audio/AudioClip.h"

#include "engine/content/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<AudioClip, Object> registration("AudioClip", [](auto& t) {
  t.field("name", &AudioClip::name)
      .field("length", &AudioClip::length)
      .field("frequency", &AudioClip::frequency)
      .field("channels", &AudioClip::channels);
});

}  // namespace

AudioClip* AudioClip::load(std::string_view path) { return Resources::load<AudioClip>(path); }

// FNV-1a: the same on every platform and run, unlike std::hash.
std::uint32_t AudioClip::signature() const {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

}  // namespace engine
