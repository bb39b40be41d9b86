/*
 * Steps one audio source by hand and checks its playback time, its play, pause and stop states,
 * its one-shots and the ranges its settings are held to. The fixture hands over a stopped source
 * with a 2 s clip, so playback moves by frames times 0.1 s times time scale times pitch. Switching
 * the object or the component off and on also changes the state, and how depends on whether the
 * source was playing or paused. The listener test does without the fixture and makes its own
 * worlds.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/runtime/Time.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Frames of 0.1 s against a 2 s clip.
class AudioSourceTest : public testing::WorldTest {
 protected:
  AudioSourceTest() : song("Song", 2.0f), chime("Chime", 0.25f) {
    world.clock().frameTime = 0.1f;
    SceneObject& o = makeObject("Speaker");
    // Off while the component is added and set up, so that the activation below already finds
    // playOnActivation false and each test starts with a stopped source.
    o.setActive(false);
    source = o.addComponent<AudioSource>();
    source->clip = &song;
    source->playOnActivation = false;
    o.setActive(true);
  }

  AudioClip song;
  AudioClip chime;
  AudioSource* source;
};

TEST_F(AudioSourceTest, PlaybackTimeAcrossPausesAndTimeScaleZero) {
  source->play();
  EXPECT_TRUE(source->isPlaying());
  stepFrames(5);
  EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
  source->pause();
  stepFrames(5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
  source->resume();
  stepFrames(3);
  EXPECT_NEAR(source->time(), 0.8f, 1e-5f);
  // Time scale zero holds the playback time but is no pause: ten frames add nothing and the source
  // still counts as playing.
  Time::setTimeScale(0.0f);
  stepFrames(10);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.8f, 1e-5f);
  Time::setTimeScale(0.5f);
  // 4 frames * 0.1 s * 0.5 = 0.2 s on top of 0.8 s.
  stepFrames(4);
  EXPECT_NEAR(source->time(), 1.0f, 1e-5f);
}

TEST_F(AudioSourceTest, PitchSetsThePlaybackRate) {
  source->setPitch(2.0f);
  source->play();
  stepFrames(5);
  EXPECT_NEAR(source->time(), 1.0f, 1e-5f);
  source->setTime(1.5f);
  // A negative pitch plays backwards: 1.5 s - 5 * 0.1 s = 1.0 s. Pitch 9 is cut to 3 further down.
  source->setPitch(-1.0f);
  stepFrames(5);
  EXPECT_NEAR(source->time(), 1.0f, 1e-5f);
  source->setPitch(9.0f);
  EXPECT_FLOAT_EQ(source->pitch(), 3.0f);
}

TEST_F(AudioSourceTest, TheEndStopsOrWrapsRound) {
  source->play();
  // 19 frames reach 1.9 s of 2 s; the twentieth reaches the end, where a source that doesn't loop
  // stops and rewinds.
  stepFrames(19);
  EXPECT_TRUE(source->isPlaying());
  stepFrames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);

  source->loop = true;
  source->play();
  // 2.5 s of play in a 2 s clip wraps once and leaves 0.5 s.
  stepFrames(25);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, PlaybackTimeIsClampedToTheClip) {
  // The clip's length itself is still a valid time; 7 s falls back to it. Without a clip the time
  // reads 0 whatever is set.
  const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {0.75f, 0.75f}, {2.0f, 2.0f}, {7.0f, 2.0f}};
  for (auto [given, kept] : cases) {
    source->setTime(given);
    EXPECT_FLOAT_EQ(source->time(), kept) << given;
  }
  source->clip = nullptr;
  source->setTime(1.0f);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, StopRewindsAndPlayStartsAgain) {
  source->play();
  stepFrames(7);
  source->stop();
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  stepFrames(3);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  // A time set while stopped is not a starting point: play() begins at 0 again.
  source->setTime(1.2f);
  source->play();
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  source->resume();  // not paused: nothing to resume
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, SwitchingOffStopsAPlayingSourceAndKeepsAPausedOne) {
  source->play();
  stepFrames(4);
  source->object().setActive(false);
  EXPECT_FALSE(source->isPlaying());
  // With playOnActivation false, switching on doesn't restart what switching off stopped.
  source->object().setActive(true);
  EXPECT_FALSE(source->isPlaying());

  source->play();
  stepFrames(4);
  source->pause();
  // A pause outlives the switch: 0.4 s before it plus one frame after resume() gives 0.5 s.
  source->object().setActive(false);
  source->object().setActive(true);
  EXPECT_TRUE(source->isPaused());
  source->resume();
  stepFrames(1);
  EXPECT_NEAR(source->time(), 0.5f, 1e-5f);

  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.contains("Audio source on \"Speaker\" cannot play while it is switched off"));
}

TEST_F(AudioSourceTest, PlayOnActivationStartsEachActivation) {
  source->playOnActivation = true;
  source->object().setActive(false);
  source->object().setActive(true);
  EXPECT_TRUE(source->isPlaying());
  stepFrames(3);
  // The second activation starts over at 0 rather than going on from 0.3 s. Switching just the
  // component off and on counts as an activation too.
  source->object().setActive(false);
  source->object().setActive(true);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  source->setEnabled(false);
  source->setEnabled(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsSoundBesideTheClipForTheirLength) {
  source->playOneShot(&chime);
  source->playOneShot(&chime);
  EXPECT_EQ(source->oneShotCount(), 2);
  EXPECT_FALSE(source->isPlaying());
  // The chime lasts 0.25 s: both copies still sound at 0.2 s and are gone at 0.3 s. One-shots
  // never make isPlaying() true here, since that tells of the main clip.
  stepFrames(2);
  EXPECT_EQ(source->oneShotCount(), 2);
  stepFrames(1);
  EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, VolumeAndBlendAreClamped) {
  source->setVolume(1.5f);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  source->setVolume(-0.5f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  source->setSpatialBlend(0.25f);
  EXPECT_FLOAT_EQ(source->spatialBlend(), 0.25f);
  source->setSpatialBlend(2.0f);
  EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
}

TEST(AudioListenerTest, TheGlobalVolumeBelongsToTheWorld) {
  {
    World world;
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::setVolume(0.75f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.75f);
    AudioListener::setVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::setVolume(0.0f);
  }
  // The first world ended with the volume at 0, so a value that outlived it would show here.
  World next;
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace
}  // namespace engine
