/*
 * Checks the two ways an audio clip comes into being: by resource path, from a JSON asset or a
 * WAVE file, and straight from bytes through decodeWav(). The path tests write their files into a
 * temporary content folder and read the outcome from the returned clip and the log. The byte tests
 * assemble WAVE files chunk by chunk with a small builder, which lets them leave out, reorder or
 * cut short single parts. Loading reports failure as null, while decoding throws with the reason.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class AudioClipTest : public testing::WorldTest {
 protected:
  // Files written here are what AudioClip::load() finds.
  testing::TempContentFolder content;
};

TEST_F(AudioClipTest, ClipsLoadByResourcePath) {
  content.write("Music/ElectroEnergyDance128.json",
                R"({"asset": "AudioClip", "fields": {"name": "ElectroEnergyDance128", "length": 95.5}})");
  AudioClip* clip = AudioClip::load("Music/ElectroEnergyDance128");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "ElectroEnergyDance128");
  EXPECT_FLOAT_EQ(clip->length, 95.5f);
  // The asset gives no frequency, so this is the default.
  EXPECT_EQ(clip->frequency, 44100);
  // Compares addresses: the second load returns the same object, not an equal copy.
  EXPECT_EQ(AudioClip::load("Music/ElectroEnergyDance128"), clip);  // loaded once
}

TEST_F(AudioClipTest, AMissingPathGivesNoneAndLeavesTheLogToTheCaller) {
  EXPECT_EQ(AudioClip::load("VoiceOver/Nobody"), nullptr);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(AudioClipTest, ContentThatIsNotAClipOrIsBrokenGivesNoneAndALogLine) {
  // Sound content of another kind, unlike the next file, which claims to be a clip but has text
  // where its length should be.
  content.write("Music/Wrong.json", R"({"name": "Wrong", "components": []})");  // a template
  EXPECT_EQ(AudioClip::load("Music/Wrong"), nullptr);
  EXPECT_TRUE(log.contains("Resource \"Music/Wrong\" is not an AudioClip"));
  content.write("Music/Broken.json", R"({"asset": "AudioClip", "fields": {"length": "long"}})");
  EXPECT_EQ(AudioClip::load("Music/Broken"), nullptr);
  EXPECT_TRUE(log.contains("Broken.json"));
}

// A WAVE file's bytes: a RIFF header of the given form, then the chunks as they are given.
struct Wav {
  std::vector<unsigned char> bytes;

  // The size after "RIFF" stays 0. The files below that load do so with it, so the decoder does
  // not depend on that field.
  explicit Wav(const char* form = "WAVE") { tag("RIFF").u32(0).tag(form); }

  // Low byte first, as WAVE files store numbers: 0x1234 becomes 34 12. u32 builds on this with the
  // low half first.
  Wav& u16(std::uint16_t v) { return raw({static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)}); }
  Wav& u32(std::uint32_t v) { return u16(static_cast<std::uint16_t>(v)).u16(static_cast<std::uint16_t>(v >> 16)); }
  // Reads exactly four characters, so a shorter tag needs its padding, as in "fmt " with its
  // space.
  Wav& tag(const char* t) { return raw({static_cast<unsigned char>(t[0]), static_cast<unsigned char>(t[1]),
                                        static_cast<unsigned char>(t[2]), static_cast<unsigned char>(t[3])}); }
  Wav& raw(std::vector<unsigned char> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
  // Writes a 16-byte format chunk. Two channels of 2 bytes make a frame of 4, and at a rate of
  // 8000 that is 32000 bytes per second.
  Wav& format(std::uint16_t kind, std::uint16_t channels, std::uint32_t rate, std::uint16_t bytesPerSample) {
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bytesPerSample);
    return tag("fmt ").u32(16).u16(kind).u16(channels).u32(rate).u32(rate * block).u16(block).u16(
        static_cast<std::uint16_t>(bytesPerSample * 8));
  }
  // The size given is the number of bytes that follow. An odd size gets no pad byte here, so a
  // caller adding another chunk must supply it.
  Wav& data(std::uint32_t size) { return tag("data").u32(size).raw(std::vector<unsigned char>(size, 128)); }
};

TEST_F(AudioClipTest, WaveFilesLoadByResourcePathWithTheirLengthRateAndChannels) {
  // An odd-sized chunk before the format is skipped with its pad byte.
  content.write("Sounds/Place1.wav",
                Wav().tag("LIST").u32(3).raw({1, 2, 3, 0}).format(1, 2, 8000, 2).data(8000 * 4 / 2).bytes);
  AudioClip* clip = AudioClip::load("Sounds/Place1");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "Place1");
  // 16000 data bytes at 4 bytes per frame are 4000 frames, and at 8000 per second that is half a
  // second.
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_EQ(clip->frequency, 8000);
  EXPECT_EQ(clip->channels, 2);
}

TEST(AudioClipWavTest, BrokenOrCompressedFilesAreRefusedWithTheReason) {
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    const char* reason;
  };
  // Each row breaks one thing and lists a part of the message it must produce. "cut short", for
  // example, announces 1000 bytes and supplies two.
  const Case cases[] = {
      {"empty", {}, "not a RIFF/WAVE"},
      {"another RIFF kind", Wav("AVI ").bytes, "not a RIFF/WAVE"},
      {"no data", Wav().format(1, 1, 8000, 1).bytes, "no data chunk"},
      {"data first", Wav().data(4).format(1, 1, 8000, 1).bytes, "before their format"},
      {"compressed", Wav().format(2, 1, 8000, 1).data(4).bytes, "compressed (format 2)"},
      {"no rate", Wav().format(1, 1, 0, 1).data(4).bytes, "no channels, rate or frame size"},
      {"short format", Wav().tag("fmt ").u32(4).u32(0).bytes, "format chunk is too short"},
      {"cut short", Wav().format(1, 1, 8000, 1).tag("data").u32(1000).raw({1, 2}).bytes, "past the end"},
  };
  for (const Case& c : cases) {
    // Caught by hand because the message matters, not just the throw, and so that a failure can
    // name its row.
    try {
      AudioClip::decodeWav(c.bytes, "x");
      ADD_FAILURE() << c.what << ": decoded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(AudioClipSignatureTest, FixedByTheName) {
  // Clips of the same name but different length share a signature, so length plays no part in it.
  EXPECT_EQ(AudioClip("Song", 1.0f).signature(), AudioClip("Song", 9.0f).signature());
  EXPECT_NE(AudioClip("Song", 1.0f).signature(), AudioClip("Song2", 1.0f).signature());
}

}  // namespace
}  // namespace engine
