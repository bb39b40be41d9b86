#include "engine/audio/AudioClip.h"

#include "engine/content/ContentLibrary.h"
#include "engine/log/Log.h"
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

AudioClip* AudioClip::load(std::string_view path) {
  if (!World::current()) return nullptr;
  ContentLibrary& library = ContentLibrary::current();
  try {
    Object* loaded = library.load(path);
    // A missing clip is the caller's to report (or not: voice-overs try
    // a second path, music keeps its old clip).
    if (!loaded) return nullptr;
    if (auto* clip = dynamic_cast<AudioClip*>(loaded)) return clip;
    Log::warning("Resource \"" + std::string(path) + "\" is not an AudioClip");
  } catch (const ContentError& e) {
    library.recordError(e.what());
  }
  return nullptr;
}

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
