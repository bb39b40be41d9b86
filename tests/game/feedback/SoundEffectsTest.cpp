/*
 * Asks the shared audio manager for sample sounds by name and checks which sources appear, whether
 * they sound, and at what volume, pitch and time. A sound gets its source only when it is first
 * needed, so a null `sourceOf` here proves that nothing was started, while a source that exists
 * may still be silent. Delays, placement spacing and the voice pause run on game time, which the
 * tests advance with `stepFrames` and `stepSeconds`. Sounds numbered by level read the level
 * through the game manager, which `loadLevel` puts in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneHost.h"
#include "engine/runtime/Time.h"
#include "game/common/RandomUtils.h"
#include "game/flow/GameManager.h"
#include "tests/game/feedback/FeedbackTest.h"

namespace vandoly {
namespace {

using testing::FeedbackTest;

class SoundEffectsTest : public FeedbackTest {
 protected:
  // The effects sounding now, in the order of `sounds`.
  std::vector<std::string> sounding() const {
    std::vector<std::string> names;
    // The source is tested before it is asked, because a sound that has not been used yet has
    // none.
    for (const auto& sound : audio->sounds)
      if (sound->source && sound->source->isPlaying()) names.push_back(sound->name);
    return names;
  }

  // A loaded level at a list position, as the level loop leaves it.
  void loadLevel(int levelIndex) {
    // The manager becomes the static instance first, then receives a level that carries nothing
    // but its index, which is all the numbered sounds need.
    auto* manager = makeObject("GameManager").addComponent<GameManager>();
    GameManager::Instance = manager;
    manager->loadLevelOnStart = false;  // the level below stands for the loaded one
    Level* level = makeObject("Level").addComponent<Level>();
    level->levelIndex = levelIndex;
    manager->level = level;
  }
};

TEST_F(SoundEffectsTest, TheSampleContentHoldsEveryNameTheGameComposes) {
  std::vector<std::string> names{"ChestUnlock", "Pops", "LatinMusic", "Fail", "SuddenReward"};
  // Both ends are included: `add("Place", 0, 13)` appends the fourteen names Place0 to Place13.
  auto add = [&](const char* prefix, int from, int to) {
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
  };
  add("LevelComplete", 1, 3);
  add("Place", 0, 13);
  add("MusicNote", 1, 4);
  add("Swoosh", 1, 4);
  add("Punch", 1, 3);
  add("Talk", 1, 3);
  add("Happy", 1, 4);
  for (const std::string& name : names) {
    SoundModel* sound = audio->getSound(name);
    ASSERT_NE(sound, nullptr) << name;
    ASSERT_TRUE(sound->clip) << name;
    EXPECT_NEAR(sound->clip->length, 0.12f, 1e-3f) << name;  // the generated blip, read from its file
  }
  // Every lookup above also had the chance to log a missing name, so one check covers the whole
  // list.
  EXPECT_FALSE(log.contains("does not exist"));
}

// An unknown name is harmless to read or set: play and setVolume return null, the getters answer
// the neutral 1, and no source is left behind on the manager's object.
TEST_F(SoundEffectsTest, AMissingSoundIsLoggedAndPlaysNothing) {
  EXPECT_EQ(audio->play("Place99"), nullptr);
  EXPECT_TRUE(log.contains("Sound Place99 does not exist!"));
  EXPECT_EQ(audio->getSound("place1"), nullptr);  // names match case and all
  EXPECT_FLOAT_EQ(audio->getPitch("Nope"), 1.0f);
  EXPECT_FLOAT_EQ(audio->getVolume("Nope"), 1.0f);
  EXPECT_EQ(audio->setVolume("Nope", 0.2f), nullptr);
  EXPECT_EQ(sourceCount(audio->object()), 0);
}

TEST_F(SoundEffectsTest, ASoundHasOneSourceSoPlayingItAgainRestartsIt) {
  SoundModel* pops = audio->play("Pops");
  ASSERT_NE(pops, nullptr);
  engine::AudioSource* source = sourceOf("Pops");
  ASSERT_NE(source, nullptr);  // there when play returns
  EXPECT_EQ(&source->object(), &audio->object());
  EXPECT_TRUE(source->isPlaying());
  // Four frames of 1/60 s are about 0.067 s: past the 0.05 checked below, yet still inside the
  // 0.12 s blip, so the second play interrupts a sound that is running.
  stepFrames(4);
  EXPECT_GT(source->time(), 0.05f);
  audio->play("Pops");
  EXPECT_EQ(sourceOf("Pops"), source);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  EXPECT_EQ(sourceCount(audio->object()), 1);
  stepSeconds(0.2f);  // longer than the blip
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundEffectsTest, AnAssetsVolumeAndPitchReachItsSourceAndCanBeChanged) {
  SoundModel* fail = audio->getSound("Fail");
  // The asset is changed while it still has no source. The two getters below then make one,
  // stopped, which carries these values.
  fail->volume = 0.4f;
  fail->pitch = 1.5f;
  EXPECT_FLOAT_EQ(audio->getVolume("Fail"), 0.4f);
  EXPECT_FLOAT_EQ(audio->getPitch("Fail"), 1.5f);
  EXPECT_FALSE(sourceOf("Fail")->isPlaying());  // made, not started
  EXPECT_EQ(audio->setVolume("Fail", 0.9f), fail);
  // Both setters act on the existing source at once; no play or frame is needed between the call
  // and the checks.
  audio->setPitch("Fail", 0.5f);
  EXPECT_FLOAT_EQ(sourceOf("Fail")->volume(), 0.9f);
  EXPECT_FLOAT_EQ(sourceOf("Fail")->pitch(), 0.5f);
}

TEST_F(SoundEffectsTest, TheCachedSourceStaysOnItsFirstHostAndIsMadeAgainWhenThatHostIsGone) {
  SoundModel& pops = *audio->getSound("Pops");
  engine::SceneObject& crate = makeObject("Crate");
  // `createAudioSource` adds a fresh source and leaves `pops.source` empty, whereas
  // `lazyInitializeSource` remembers the one it makes and ignores the host passed on later calls.
  engine::AudioSource* extra = pops.createAudioSource(crate);  // not cached
  EXPECT_FALSE(pops.source);
  EXPECT_FALSE(extra->playOnActivation);
  engine::AudioSource* cached = pops.lazyInitializeSource(crate);
  EXPECT_NE(cached, extra);
  EXPECT_EQ(pops.lazyInitializeSource(audio->object()), cached);  // still the crate's
  audio->play("Pops");
  EXPECT_TRUE(cached->isPlaying());

  // `cached` and `extra` dangle after this, so the checks below fetch the source by name again.
  // The sound notices that its source is gone and makes the next one on the manager's object.
  engine::destroyImmediate(&crate);
  audio->play("Pops");
  ASSERT_NE(sourceOf("Pops"), nullptr);
  EXPECT_EQ(&sourceOf("Pops")->object(), &audio->object());
  EXPECT_TRUE(sourceOf("Pops")->isPlaying());
}

TEST_F(SoundEffectsTest, AllMutedPlaysNoEffectButStillFindsIt) {
  audio->allMuted = true;
  // The return value tells whether the name is known, not whether it sounds: when all is muted,
  // play returns the sound without even making a source.
  EXPECT_NE(audio->play("Pops"), nullptr);
  EXPECT_EQ(sourceOf("Pops"), nullptr);
}

TEST_F(SoundEffectsTest, ADelayedSoundWaitsGameTime) {
  stepFrames(1);
  audio->play("Pops", 0.1f);
  // The source is made only when the delay is over, so null means still waiting. The steps reach
  // 0.05 s and then 0.12 s, either side of the 0.1 s delay.
  EXPECT_EQ(sourceOf("Pops"), nullptr);
  stepSeconds(0.05f);
  EXPECT_EQ(sourceOf("Pops"), nullptr);
  stepSeconds(0.07f);
  ASSERT_NE(sourceOf("Pops"), nullptr);
  EXPECT_TRUE(sourceOf("Pops")->isPlaying());
}

TEST_F(SoundEffectsTest, ABurstOfPlacementsIsSpreadFiftyMillisecondsApart) {
  stepSeconds(1.0f);  // well past the last placement at time 0
  const float start = engine::Time::time();
  // All four are asked for in one frame and get the times start, +0.05, +0.10 and +0.15. The
  // timestamp therefore holds the last time handed out, which can lie in the future.
  for (int i = 0; i < 4; ++i) audio->playPlacement();
  EXPECT_EQ(audio->placementCounter, 4);
  EXPECT_NEAR(audio->lastPlacementTimestamp, start + 0.15f, 1e-4f);

  std::vector<std::pair<std::string, float>> started;
  // Twenty frames are about 0.33 s, enough for the last start at 0.15 s. A 0.12 s blip overlaps
  // its neighbours and is seen in several frames, so only the first sighting of a name is kept.
  for (int frame = 0; frame < 20; ++frame) {
    for (const std::string& name : sounding())
      if (std::none_of(started.begin(), started.end(), [&](const auto& s) { return s.first == name; }))
        started.emplace_back(name, engine::Time::time() - start);
    // Time moves after the look, so that the first placement is recorded at offset 0.
    stepFrames(1);
  }
  ASSERT_EQ(started.size(), 4u);
  const float frame = 1.0f / 60.0f;
  for (int i = 0; i < 4; ++i) {
    // The counter goes up before the name is made, so a run starting from 0 begins with Place1.
    EXPECT_EQ(started[i].first, "Place" + std::to_string(i + 1));
    // A delayed start shows only on a frame boundary, so it may be off by one frame, plus a little
    // for rounding.
    EXPECT_NEAR(started[i].second, 0.05f * i, frame * 1.01f) << started[i].first;
  }

  // Once the burst is over the next one sounds at once.
  stepSeconds(0.5f);
  audio->playPlacement();
  EXPECT_TRUE(sourceOf("Place5")->isPlaying());
}

TEST_F(SoundEffectsTest, PlacementNamesRunThroughFourteenVariants) {
  for (int i = 0; i < 13; ++i) {
    // The pause is longer than the 0.05 s spacing, so each placement starts within its own call
    // and can be checked without another step.
    stepSeconds(0.3f);
    audio->playPlacement();
  }
  stepSeconds(0.3f);
  audio->playPlacement();
  // The counter is 14 here, and 14 mod 14 gives 0.
  EXPECT_TRUE(sourceOf("Place0")->isPlaying());  // the fourteenth
  audio->placementCounter = 0;                   // a new level
  stepSeconds(0.3f);
  audio->playPlacement();
  EXPECT_TRUE(sourceOf("Place1")->isPlaying());
}

TEST_F(SoundEffectsTest, NumberedSoundsFollowTheirCountersAndTheLevel) {
  for (const char* expected : {"Talk1", "Talk2", "Talk3", "Talk1"}) {
    audio->playTalkingSound();
    EXPECT_TRUE(sourceOf(expected)->isPlaying()) << expected;
    // No time passes in this loop, so Talk1 would still be sounding on the fourth turn. Stopping
    // it makes that check prove a new start.
    sourceOf(expected)->stop();
  }

  audio->playLevelComplete();  // no level loaded counts as 0
  EXPECT_TRUE(sourceOf("LevelComplete1")->isPlaying());
  loadLevel(5);
  audio->playLevelComplete();
  // Level 5 gives 5 mod 3 + 1 = 3, as level 0 gave 1 above.
  EXPECT_TRUE(sourceOf("LevelComplete3")->isPlaying());

  // The fixed seed makes the forty draws repeatable, so the highest suffixes checked below turn up
  // in every run.
  RandomUtils::generator().seed(3);
  for (int i = 0; i < 40; ++i) {
    audio->playMusicalNote();
    audio->playSwoosh();
    audio->playPunch();
  }
  EXPECT_FALSE(log.contains("does not exist"));  // the random suffixes stay within 1..4 and 1..3
  EXPECT_NE(sourceOf("MusicNote4"), nullptr);
  EXPECT_NE(sourceOf("Punch3"), nullptr);
}

TEST_F(SoundEffectsTest, TheHappyVoiceSoundsAtMostEveryFifteenSeconds) {
  loadLevel(6);  // 6 mod 4 + 1
  audio->playHappyVoice();  // the first of a run plays
  ASSERT_NE(sourceOf("Happy3"), nullptr);
  sourceOf("Happy3")->stop();
  stepSeconds(14.0f);
  audio->playHappyVoice();
  EXPECT_FALSE(sourceOf("Happy3")->isPlaying());
  // 15.1 s after the first voice it may sound again. The refused call at 14 s did not restart the
  // wait, or this one would be refused too.
  stepSeconds(1.1f);
  audio->playHappyVoice();
  EXPECT_TRUE(sourceOf("Happy3")->isPlaying());

  sourceOf("Happy3")->stop();
  // The fifteen seconds are over, so only the voice mute can keep the next call silent.
  stepSeconds(16.0f);
  audio->setVoicedMuted(true);
  audio->playHappyVoice();
  EXPECT_FALSE(sourceOf("Happy3")->isPlaying());
}

// Mute has no flag of its own here: `isMuted` is true exactly when the listener's volume is 0. The
// toggle turns any other volume to 0 and forgets it, so 0.3 does not come back; from 0 it goes to
// 0.75.
TEST_F(SoundEffectsTest, MuteWorksThroughTheListenerVolume) {
  struct Case {
    float before;
    float afterToggle;
  };
  for (Case c : {Case{0.0f, 0.75f}, Case{0.75f, 0.0f}, Case{1.0f, 0.0f}, Case{0.3f, 0.0f}}) {
    engine::AudioListener::setVolume(c.before);
    audio->toggleMuted();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.afterToggle) << c.before;
    EXPECT_EQ(audio->isMuted(), c.afterToggle == 0.0f) << c.before;
  }
  audio->setMuted(true);
  EXPECT_TRUE(audio->isMuted());
  audio->setMuted(false);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);  // not the toggle's 0.75
}

}  // namespace
}  // namespace vandoly
