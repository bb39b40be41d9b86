#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class AudioClipTest : public testing::WorldTest {
 protected:
  testing::TempContentFolder content;
};

TEST_F(AudioClipTest, ClipsLoadByResourcePath) {
  content.write("Music/ElectroEnergyDance128.json",
                R"({"asset": "AudioClip", "fields": {"name": "ElectroEnergyDance128", "length": 95.5}})");
  AudioClip* clip = AudioClip::load("Music/ElectroEnergyDance128");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "ElectroEnergyDance128");
  EXPECT_FLOAT_EQ(clip->length, 95.5f);
  EXPECT_EQ(clip->frequency, 44100);
  EXPECT_EQ(AudioClip::load("Music/ElectroEnergyDance128"), clip);  // loaded once
}

TEST_F(AudioClipTest, AMissingPathGivesNoneAndLeavesTheLogToTheCaller) {
  EXPECT_EQ(AudioClip::load("VoiceOver/Nobody"), nullptr);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(AudioClipTest, ContentThatIsNotAClipOrIsBrokenGivesNoneAndALogLine) {
  content.write("Music/Wrong.json", R"({"name": "Wrong", "components": []})");  // a template
  EXPECT_EQ(AudioClip::load("Music/Wrong"), nullptr);
  EXPECT_TRUE(log.contains("Resource \"Music/Wrong\" is not an AudioClip"));
  content.write("Music/Broken.json", R"({"asset": "AudioClip", "fields": {"length": "long"}})");
  EXPECT_EQ(AudioClip::load("Music/Broken"), nullptr);
  EXPECT_TRUE(log.contains("Broken.json"));
}

TEST(AudioClipSignatureTest, FixedByTheName) {
  EXPECT_EQ(AudioClip("Song", 1.0f).signature(), AudioClip("Song", 9.0f).signature());
  EXPECT_NE(AudioClip("Song", 1.0f).signature(), AudioClip("Song2", 1.0f).signature());
}

}  // namespace
}  // namespace engine
