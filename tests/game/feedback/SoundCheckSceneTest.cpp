/*
 * Plays a scripted input file against the SoundCheck scene and reads the outcome off the
 * AudioManager. The script and the stepFrames counts belong together: each run of frames ends
 * where the taps checked next have taken effect, so a change of timing in the file needs a change
 * of counts here.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "game/feedback/AudioManager.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// The sample sound board played from its input file: taps on its buttons
// reach the sound manager through the buttons' listener lists.
class SoundCheckSceneTest : public engine::testing::WorldTest {
 protected:
  SoundCheckSceneTest() {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
  }
  ~SoundCheckSceneTest() override { engine::Preferences::close(); }

  // Null stands both for an unknown name and for a sound without a source. AudioManager::Instance
  // must exist already, so call this only after the scene is loaded.
  engine::AudioSource* sourceOf(const std::string& name) {
    SoundModel* sound = AudioManager::Instance->getSound(name);
    return sound ? sound->source.get() : nullptr;
  }
};

TEST_F(SoundCheckSceneTest, TapsPlaceABurstCheerOnceAndMute) {
  ASSERT_TRUE(engine::SceneLoader::loadScene("SoundCheck"));
  stepFrames(1);
  ASSERT_TRUE(AudioManager::Instance);
  AudioManager& audio = *AudioManager::Instance;

  world.system<engine::InputSystem>().play(engine::InputScript::load("content/Input/SoundCheck.txt"));
  stepFrames(8);
  EXPECT_EQ(audio.placementCounter, 3);
  for (const char* place : {"Place1", "Place2", "Place3"}) EXPECT_NE(sourceOf(place), nullptr) << place;

  stepFrames(5);
  const float cheeredAt = audio.lastTimeVoiceSoundPlayed;
  EXPECT_GT(cheeredAt, 0.0f);
  stepFrames(4);
  EXPECT_FLOAT_EQ(audio.lastTimeVoiceSoundPlayed, cheeredAt);  // the second cheer came too soon
  EXPECT_NE(sourceOf("Happy1"), nullptr);

  EXPECT_FALSE(audio.isMuted());
  stepFrames(10);
  // Mute is checked on both sides of the last ten frames, which shows that a tap within them
  // caused it.
  EXPECT_TRUE(audio.isMuted());
  EXPECT_FALSE(log.contains("does not exist"));
}

}  // namespace
}  // namespace vandoly
