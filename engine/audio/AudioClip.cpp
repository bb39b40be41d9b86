/*
 * Builds clip records from WAVE headers and fetches clips by resource path. Static initialisers
 * register the clip's fields and a ".wav" loader that hands a file's bytes to decodeWav. load goes
 * through the current World's content library and narrows the result to a clip. signature supplies
 * the seed from which AudioSource makes up the clip's spectrum.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ResourceFileLoaders.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const TypeRegistration<AudioClip, Object> registration("AudioClip", [](auto& t) {
  t.field("name", &AudioClip::name)
      .field("length", &AudioClip::length)
      .field("frequency", &AudioClip::frequency)
      .field("channels", &AudioClip::channels);
});

// The variable exists so that the loader is added during static initialisation. The clip's name is
// the file's stem, so "Sounds/Place1.wav" gives "Place1".
const bool wavResources =
    ResourceFileLoaders::add(".wav", [](const std::vector<unsigned char>& bytes, const std::string& file) {
      return std::unique_ptr<Object>(AudioClip::decodeWav(bytes, std::filesystem::path(file).stem().string()));
    });

// Little-endian reads inside a span the caller has checked the size of.
std::uint32_t readU32(std::span<const unsigned char> b, size_t at) {
  // Each byte is widened to unsigned before its shift; as a promoted int, a top byte of 0x80 or
  // more would not fit after << 24.
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t readU16(std::span<const unsigned char> b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// Compares exactly four bytes, so a tag has to include its padding, as in "fmt " with the trailing
// space.
bool hasTag(std::span<const unsigned char> b, size_t at, std::string_view tag) {
  return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

}  // namespace

std::unique_ptr<AudioClip> AudioClip::decodeWav(std::span<const unsigned char> bytes, std::string name) {
  // The size test comes first because the tag reads do no bounds check of their own.
  if (bytes.size() < 12 || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE"))
    throw std::runtime_error("not a RIFF/WAVE sound file");
  std::uint16_t channelCount = 0;
  std::uint32_t rate = 0;
  std::uint16_t blockAlign = 0;
  bool haveFormat = false;
  // Chunks: a tag, a 32-bit size and that many bytes, padded to an even size.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = readU32(bytes, at + 4);
    const size_t body = at + 8;
    // Compared by subtraction, which cannot wrap: the loop condition already guarantees that body
    // is at most bytes.size().
    if (size > bytes.size() - body) throw std::runtime_error("a chunk runs past the end of the file");
    if (hasTag(bytes, at, "fmt ")) {
      if (size < 16) throw std::runtime_error("the format chunk is too short");
      const std::uint16_t format = readU16(bytes, body);
      if (format != kPcm && format != kFloat && format != kExtensible)
        throw std::runtime_error("the samples are compressed (format " + std::to_string(format) + ")");
      channelCount = readU16(bytes, body + 2);
      rate = readU32(bytes, body + 4);
      blockAlign = readU16(bytes, body + 12);
      // Rate and frame size are divisors below, and the rate must also fit the clip's int
      // frequency.
      if (channelCount == 0 || rate == 0 || rate > std::uint32_t(std::numeric_limits<int>::max()) || blockAlign == 0)
        throw std::runtime_error("the format gives no channels, rate or frame size");
      haveFormat = true;
    } else if (hasTag(bytes, at, "data")) {
      if (!haveFormat) throw std::runtime_error("the samples come before their format");
      // Whole frames over the rate: 352800 bytes in 4-byte frames are 88200 frames, which at 44100
      // Hz last 2 seconds. The integer division drops a trailing partial frame.
      auto clip = std::make_unique<AudioClip>(std::move(name), static_cast<float>(size / blockAlign) /
                                                                    static_cast<float>(rate));
      clip->frequency = static_cast<int>(rate);
      clip->channels = channelCount;
      return clip;
    }
    // Chunks with other tags are stepped over here. An odd size has one pad byte, so a 5-byte body
    // moves on by 6.
    at = body + size + (size & 1u);
  }
  throw std::runtime_error("no samples (no data chunk)");
}

AudioClip* AudioClip::load(std::string_view path) {
  // Checked before the library is asked for, since the content belongs to a World.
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
  // Taken as unsigned char so that bytes above 127 hash alike whether plain char is signed or not.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

}  // namespace engine
