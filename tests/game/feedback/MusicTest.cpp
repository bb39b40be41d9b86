/*
 * Steps the test clock through the audio manager's music routines and checks the track type, the
 * clip and the volume of its music source. The type changes as soon as a track is accepted, while
 * the clip and volume follow through a fade out, a switch and a fade in. Types are therefore read
 * at once, but clips and final volumes only after settling. The feature flag decides whether a
 * source exists at all.
 */
#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "tests/game/feedback/FeedbackTest.h"
#include "tests/support/TempContentFolder.h"

namespace vandoly {
namespace {

using testing::FeedbackTest;
using MusicType = AudioManager::MusicType;

class MusicTest : public FeedbackTest {
 protected:
  MusicTest() { flags->music = true; }

  // Needs a track to have been started first, since the source does not exist before that.
  engine::AudioSource& music() const { return *audio->musicAudioSource; }
  std::string clipName() const { return music().clip ? music().clip->name : ""; }
  // Past a whole cross-fade of playMusic(): out, switch, in.
  void settle() { stepSeconds(2.2f); }
};

TEST_F(MusicTest, TheFirstTrackOfARunFadesInToThirtyPercent) {
  audio->playMusic();
  // Type and counter have changed before any time is stepped.
  EXPECT_EQ(audio->getCurrentMusicType(), MusicType::ElectroEnergy);
  EXPECT_EQ(audio->musicChangeCounter, 1);
  settle();
  EXPECT_EQ(clipName(), "ElectroEnergyDance128");
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(music().loop);
  EXPECT_NEAR(music().volume(), 0.3f, 1e-5f);
  EXPECT_EQ(&music().object(), &audio->object());
}

TEST_F(MusicTest, TheRotationGoesOnFromTheCurrentOrElseThePreviousTrack) {
  struct Case {
    MusicType current, previous, next;
  };
  // The order is ElectroEnergy, UpliftingDance, IntelligentDrumAndBass and round again. The
  // previous track counts only when the current one is None, as the second row shows:
  // ElectroEnergy leads to UpliftingDance whatever came before.
  const Case cases[] = {
      {MusicType::UpliftingDance, MusicType::None, MusicType::IntelligentDrumAndBass},
      {MusicType::ElectroEnergy, MusicType::UpliftingDance, MusicType::UpliftingDance},
      {MusicType::IntelligentDrumAndBass, MusicType::None, MusicType::ElectroEnergy},
      {MusicType::None, MusicType::UpliftingDance, MusicType::IntelligentDrumAndBass},
      {MusicType::None, MusicType::None, MusicType::ElectroEnergy},
  };
  for (const Case& c : cases) {
    audio->currentMusicType = c.current;
    audio->previousMusicType = c.previous;
    EXPECT_EQ(audio->getNextMusicTrack(), c.next) << int(c.current) << " after " << int(c.previous);
  }
}

TEST_F(MusicTest, PlayMusicKeepsATrackForItsFirstTwentySeconds) {
  audio->playMusic();
  settle();
  // About 12 seconds after the first request, so the next call is still refused.
  stepSeconds(10.0f);
  audio->playMusic();
  EXPECT_EQ(audio->getCurrentMusicType(), MusicType::ElectroEnergy);
  stepSeconds(9.0f);  // now past 20 s of playback
  audio->playMusic();
  EXPECT_EQ(audio->getCurrentMusicType(), MusicType::UpliftingDance);
  EXPECT_EQ(audio->previousMusicType, MusicType::ElectroEnergy);
  stepSeconds(0.9f);
  EXPECT_LT(music().volume(), 0.02f);  // fading out before the switch
  EXPECT_EQ(clipName(), "ElectroEnergyDance128");
  stepSeconds(1.3f);
  EXPECT_EQ(clipName(), "UpliftingDanceElectro");
  EXPECT_LT(music().time(), 1.5f);  // the new track starts from its beginning
}

TEST_F(MusicTest, AStopThatResetsTheTypeLetsTheNextTrackComeAtOnce) {
  audio->playMusic();
  settle();
  audio->stopMusic(true, true);
  EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None);
  EXPECT_EQ(audio->previousMusicType, MusicType::ElectroEnergy);
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(music().volume(), 0.0f);
  EXPECT_TRUE(music().isPlaying());  // silent, still running
  // Less than 20 seconds have passed, but with the type at None the wait does not apply, and the
  // rotation goes on from the previous track.
  audio->playMusic();
  EXPECT_EQ(audio->getCurrentMusicType(), MusicType::UpliftingDance);
}

TEST_F(MusicTest, AFadeWithoutResetKeepsTheTrackSilentUntilItsTwentySecondsAreUp) {
  audio->playMusic();
  settle();
  // With both arguments false the volume drops to 0 without any time passing, and the type is
  // kept.
  audio->stopMusic(false, false);
  EXPECT_FLOAT_EQ(music().volume(), 0.0f);
  // Refused by the 20 second rule, while the next call is ignored for naming the current type. The
  // counter staying at 1 shows that neither started anything.
  audio->playMusic();
  audio->playMusic(MusicType::ElectroEnergy, 1.0f, 1.0f);  // the current type: nothing happens
  EXPECT_EQ(audio->musicChangeCounter, 1);
  settle();
  EXPECT_FLOAT_EQ(music().volume(), 0.0f);
}

TEST_F(MusicTest, ATrackChangeDuringAFadeFadesOnFromWhereTheVolumeIs) {
  audio->playMusic();
  settle();
  audio->playMusic(MusicType::IntelligentDrumAndBass, 1.0f, 1.0f);
  // Half way through the fade out, so the volume lies between 0 and 0.3 when the next change
  // comes.
  stepSeconds(0.5f);
  const float reached = music().volume();
  EXPECT_GT(reached, 0.0f);
  EXPECT_LT(reached, 0.3f);
  audio->playMusic(MusicType::UpliftingDance, 1.0f, 2.0f);
  stepFrames(2);
  EXPECT_LE(music().volume(), reached);  // no jump back up: the old fade is gone
  settle();
  EXPECT_EQ(clipName(), "UpliftingDanceElectro");
  // The last argument scales the usual 30 percent: 2.0 times 0.3 is 0.6.
  EXPECT_NEAR(music().volume(), 0.6f, 1e-5f);
}

TEST_F(MusicTest, ATrackThatCannotBeLoadedLeavesTheOldClip) {
  // Only the one track written below exists in this folder, so loading any other fails.
  engine::testing::TempContentFolder content;
  content.write("Music/ElectroEnergyDance128.json",
                R"({"asset": "AudioClip", "fields": {"name": "ElectroEnergyDance128", "length": 60}})");
  audio->playMusic();
  settle();
  audio->playMusic(MusicType::IntelligentDrumAndBass, 0.5f, 1.0f);
  settle();
  EXPECT_EQ(clipName(), "ElectroEnergyDance128");
  // The type moves on even though the clip could not.
  EXPECT_EQ(audio->getCurrentMusicType(), MusicType::IntelligentDrumAndBass);
}

TEST_F(MusicTest, WithoutTheMusicSwitchNoSourceIsEverMade) {
  // Goes through the play, stop and volume calls in turn, since any of them could otherwise create
  // the source.
  auto expectSilence = [&](const char* when) {
    audio->playMusic();
    audio->playMusic(MusicType::UpliftingDance, 1.0f, 1.0f);
    audio->stopMusic(true, true);
    audio->setMusicVolume(1.0f, 0.0f);
    settle();
    EXPECT_FALSE(audio->musicAudioSource) << when;
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None) << when;
    EXPECT_EQ(sourceCount(audio->object()), 0) << when;
  };
  flags->music = false;
  expectSilence("switch off");
  flags->music = true;
  FeatureFlags::Instance = nullptr;
  // A missing flags instance counts as the switch being off.
  expectSilence("no feature flags");
}

TEST_F(MusicTest, ThePendingNextTrackComesOnlyInARegularLevelAndEndsWhenATrackStarts) {
  auto* manager = makeObject("GameManager").addComponent<GameManager>();
  GameManager::Instance = manager;
  manager->loadLevelOnStart = false;  // the level below stands for the loaded one
  Level* level = makeObject("Level").addComponent<Level>();
  manager->level = level;

  level->isSpecialLevel = true;
  audio->playNextMusicRoutine = audio->startRoutine(audio->doPlayNextMusic(2.0f));
  // The routine acts at 2.0 - 1.5 = 0.5 seconds, so 0.6 is enough to show that a special level
  // holds the track back.
  stepSeconds(0.6f);  // past delay - 1.5 s
  EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None);

  level->isSpecialLevel = false;
  audio->playNextMusicRoutine = audio->startRoutine(audio->doPlayNextMusic(2.0f));
  stepSeconds(0.6f);
  EXPECT_EQ(audio->getCurrentMusicType(), MusicType::ElectroEnergy);

  settle();
  // Kept in the manager's own field, where the start of a track finds it and stops it.
  audio->playNextMusicRoutine = audio->startRoutine(audio->doPlayNextMusic(10.0f));
  audio->playMusic(MusicType::IntelligentDrumAndBass, 0.1f, 1.0f);
  stepSeconds(0.5f);  // the track starts, the pending routine is stopped
  EXPECT_FALSE(audio->playNextMusicRoutine.isRunning());
  // Left alone, the routine would have acted after 8.5 seconds, so this step goes past that
  // moment.
  stepSeconds(10.0f);
  EXPECT_EQ(audio->getCurrentMusicType(), MusicType::IntelligentDrumAndBass);
}

}  // namespace
}  // namespace vandoly
