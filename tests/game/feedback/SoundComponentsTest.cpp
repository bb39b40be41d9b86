// The sound components over the sample sounds: the ones that ask the sound
// manager for an effect, the voices and cheers, the pops' shared spacing,
// the music switches, and the three that own a source (PlaySoundModel,
// PlaySoundWhileEnabled, SoundEffectBasedOnProgress).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/runtime/Time.h"
#include "game/common/RandomUtils.h"
#include "game/feedback/CustomizeMusic.h"
#include "game/feedback/PlayMusic.h"
#include "game/feedback/PlayMusicalNoteSound.h"
#include "game/feedback/PlayPlacementSound.h"
#include "game/feedback/PlayPopsSound.h"
#include "game/feedback/PlayPunchSound.h"
#include "game/feedback/PlaySound.h"
#include "game/feedback/PlaySoundModel.h"
#include "game/feedback/PlaySoundWhileEnabled.h"
#include "game/feedback/PlaySwooshSound.h"
#include "game/feedback/PlayTalkingSound.h"
#include "game/feedback/PlayVoiceSound.h"
#include "game/feedback/PlayWoohoo.h"
#include "game/feedback/PlayWoohooBasedOnLevelIndex.h"
#include "game/feedback/SoundEffectBasedOnProgress.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/timeline/CustomValueProgressProvider.h"
#include "tests/game/feedback/FeedbackTest.h"

namespace vandoly {
namespace {

using testing::FeedbackTest;

class SoundComponents : public FeedbackTest {
 public:  // the cases' makers use the helpers
  // The stamp is static and outlives a test. Left alone, it could make the next test's first pop
  // count as too soon.
  SoundComponents() { PlayPopsSound::lastTimePopsPlayed = PlayPopsSound::kNeverPlayed; }
  // This body runs before the base fixture is torn down, so whatever goes after it finds no
  // manager through these pointers.
  ~SoundComponents() override {
    GameManager::Instance = nullptr;
    AudioManager::Instance = nullptr;
  }

  // The manager's effects sounding now, in the order of `sounds`.
  std::vector<std::string> sounding() const {
    std::vector<std::string> names;
    // A sound without a source counts as silent, and so does a paused one.
    for (const auto& sound : audio->sounds)
      if (sound->source && sound->source->isPlaying()) names.push_back(sound->name);
    return names;
  }
  // A component of type T on a fresh inactive object, set up by the caller
  // and then activated with `activate`.
  template <typename T>
  T& add(const char* name = "Sound", engine::SceneObject* parent = nullptr) {
    // The object is switched off before the component is added, so that activation code does not
    // run until the caller has filled in the fields.
    engine::SceneObject& o = makeObject(name, parent);
    o.setActive(false);
    return *o.addComponent<T>();
  }
  static void activate(engine::Component& c) { c.object().setActive(true); }
  // Throws on an unknown name, so a misspelling ends the test at its cause rather than at a later
  // null. The reference is to the manager's own sound, not a copy: changes made through it are
  // seen by whatever uses that sound for the rest of the test.
  SoundModel& asset(const std::string& name) const {
    SoundModel* found = audio->getSound(name);
    if (!found) throw std::runtime_error(name + " is not a sample sound");
    return *found;
  }
};

// ---- the components that ask the sound manager ----

TEST_F(SoundComponents, EachManagerSoundPlaysItsEffectAtItsMoment) {
  // The makers capture nothing and take the fixture as an argument. `heard` lists the acceptable
  // variants, of which exactly one must sound.
  struct Case {
    const char* component;
    std::function<engine::Component&(SoundComponents&)> make;
    std::vector<std::string> heard;
    int framesAfterActivation;  // before it sounds
  };
  // Seeding makes the drawn variants repeat from run to run. The checks accept any listed variant,
  // so they do not hang on this seed.
  RandomUtils::generator().seed(7);
  const Case cases[] = {
      {"PlaySound", [](SoundComponents& t) -> engine::Component& {
         auto& c = t.add<PlaySound>();
         c.soundName = "ChestUnlock";
         return c;
       }, {"ChestUnlock"}, 0},
      {"PlayPunchSound", [](SoundComponents& t) -> engine::Component& { return t.add<PlayPunchSound>(); },
       {"Punch1", "Punch2", "Punch3"}, 0},
      {"PlaySwooshSound", [](SoundComponents& t) -> engine::Component& { return t.add<PlaySwooshSound>(); },
       {"Swoosh1", "Swoosh2", "Swoosh3", "Swoosh4"}, 1},
      {"PlayTalkingSound", [](SoundComponents& t) -> engine::Component& { return t.add<PlayTalkingSound>(); },
       {"Talk1"}, 1},
      {"PlayMusicalNoteSound", [](SoundComponents& t) -> engine::Component& { return t.add<PlayMusicalNoteSound>(); },
       {"MusicNote1", "MusicNote2", "MusicNote3", "MusicNote4"}, 0},
      {"PlayPlacementSound", [](SoundComponents& t) -> engine::Component& { return t.add<PlayPlacementSound>(); },
       {"Place1"}, 0},
      {"PlayVoiceSound", [](SoundComponents& t) -> engine::Component& {
         auto& c = t.add<PlayVoiceSound>();
         c.voice = PlayVoiceSound::VoiceSound::Akuku;
         return c;
       }, {"Akuku"}, 0},
      {"PlayWoohoo", [](SoundComponents& t) -> engine::Component& {
         auto& c = t.add<PlayWoohoo>();
         c.voice = PlayWoohoo::WoohooSound::Female2;
         // Set explicitly because the default is negative, which would mean a wait of 0.4 s.
         c.delay = 0.0f;
         return c;
       }, {"WoohooFemale2"}, 1},  // when it starts, before its first frame
  };
  for (const Case& c : cases) {
    stepFrames(10);  // the last case's blip is over
    ASSERT_TRUE(sounding().empty()) << c.component;
    engine::Component& component = c.make(*this);
    activate(component);
    // Silence is asserted before each step, so a case with 1 fails if its effect comes early. With
    // 0 the loop is skipped and the effect must sound straight after activation.
    for (int frame = 0; frame < c.framesAfterActivation; ++frame) {
      EXPECT_TRUE(sounding().empty()) << c.component << " at frame " << frame;
      stepFrames(1);
    }
    const std::vector<std::string> now = sounding();
    // Must be an ASSERT, since the next line reads now[0].
    ASSERT_EQ(now.size(), 1u) << c.component;
    EXPECT_NE(std::find(c.heard.begin(), c.heard.end(), now[0]), c.heard.end()) << c.component << ": " << now[0];
  }
  EXPECT_FALSE(log.contains("does not exist"));
}

TEST_F(SoundComponents, ADelayWaitsAndAMinimumSpacingSkipsPlaysTooClose) {
  auto& pops = add<PlaySound>();
  pops.soundName = "Pops";
  pops.delay = 0.5f;
  activate(pops);
  stepSeconds(0.45f);
  EXPECT_TRUE(sounding().empty());
  stepSeconds(0.1f);
  EXPECT_EQ(sounding(), std::vector<std::string>{"Pops"});
  const float played = pops.playTimestamp;
  // The first play came about 0.5 s after activation and the clock is now near 0.85 s, a gap of
  // some 0.35 s against the required 1 s.
  stepSeconds(0.3f);
  pops.playSoundWithDelayBetweenPlays(1.0f);  // too soon: nothing is even scheduled
  // Longer than the 0.5 s delay, so a play scheduled by mistake would have moved the stamp by now.
  // It also widens the gap to about 1.35 s, which lets the next request through; that one still
  // waits out its delay before it stamps.
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(pops.playTimestamp, played);
  pops.playSoundWithDelayBetweenPlays(1.0f);
  stepSeconds(0.55f);
  EXPECT_GT(pops.playTimestamp, played + 1.0f);
}

TEST_F(SoundComponents, MutedVoicesSilenceTheVoiceAndTheCheerButNotOtherSounds) {
  audio->voicesMuted = true;
  auto& voice = add<PlayVoiceSound>();
  voice.voice = PlayVoiceSound::VoiceSound::Laugh;
  activate(voice);
  auto& cheer = add<PlayWoohoo>();
  cheer.delay = 0.0f;
  activate(cheer);
  // The control: it shows that the manager still plays effects while voices are muted.
  auto& pops = add<PlaySound>();
  pops.soundName = "Pops";
  activate(pops);
  stepFrames(2);
  EXPECT_EQ(sounding(), std::vector<std::string>{"Pops"});
}

TEST_F(SoundComponents, ACheerWithANegativeDelayWaitsFourTenthsOfASecond) {
  auto& cheer = add<PlayWoohoo>();
  cheer.voice = PlayWoohoo::WoohooSound::Male3;
  activate(cheer);
  stepFrames(1);
  // The default of -1 or the like is not kept: starting writes the real wait back into the field.
  // After one frame and 0.35 s the cheer is still waiting, and 0.1 s later the 0.4 s have passed.
  EXPECT_FLOAT_EQ(cheer.delay, 0.4f);  // stored
  stepSeconds(0.35f);
  EXPECT_TRUE(sounding().empty());
  stepSeconds(0.1f);
  EXPECT_EQ(sounding(), std::vector<std::string>{"WoohooMale3"});
}

TEST_F(SoundComponents, TheLevelIndexChoosesTheCheersVoice) {
  auto* manager = makeObject("GameManager").addComponent<GameManager>();
  // The manager is here only to supply levelIndex, so it must not load a level of its own.
  manager->loadLevelOnStart = false;
  using W = PlayWoohoo::WoohooSound;
  using G = PlayWoohooBasedOnLevelIndex::Gender;
  struct Case {
    int levelIndex;
    G gender;
    W voice;
  };
  // Indices 0, 1 and 2 give the first, second and third voice. Index 9 gives the third too, so it
  // is held at the last voice: wrapping would give 9 % 3 = 0 and thus Male1.
  for (Case c : {Case{0, G::Male, W::Male1}, Case{1, G::Male, W::Male2}, Case{1, G::Female, W::Female2},
                 Case{2, G::Female, W::Female3}, Case{9, G::Male, W::Male3}}) {
    // Set before activation, because the choice is made there: the cheer is checked without a
    // frame in between.
    manager->levelIndex = c.levelIndex;
    auto& chooser = add<PlayWoohooBasedOnLevelIndex>();
    chooser.gender = c.gender;
    chooser.delay = 0.2f;
    activate(chooser);
    const PlayWoohoo* cheer = chooser.getComponent<PlayWoohoo>();
    ASSERT_NE(cheer, nullptr);
    EXPECT_EQ(cheer->voice, c.voice) << c.levelIndex;
    EXPECT_FLOAT_EQ(cheer->delay, 0.2f);
  }
}

TEST_F(SoundComponents, PopsAreSpacedByEveryAttemptOfAnyOfThem) {
  struct Attempt {
    float after;  // seconds after the previous attempt
    bool heard;
  };
  // The second and third come 1 s after the one before: each attempt moved
  // the shared stamp, so only a gap of more than 1.25 s is heard again.
  const Attempt attempts[] = {{0.0f, true}, {1.0f, false}, {1.0f, false}, {1.3f, true}};
  int index = 0;
  // The attempts fall at about 0, 1, 2 and 3.3 s. If only audible pops moved the stamp, the third
  // would be 2 s after the first and would be heard.
  for (Attempt a : attempts) {
    stepSeconds(a.after);
    engine::AudioSource* source = sourceOf("Pops");
    const float before = source ? source->time() : -1.0f;
    // Stopping the earlier pop means that a playing source after this attempt can only come from
    // the attempt itself. Before the first one there is no source yet.
    if (source) source->stop();
    // A new component for each attempt, so the spacing has to come from the shared stamp and not
    // from a member.
    activate(add<PlayPopsSound>(("Pops" + std::to_string(index)).c_str()));
    stepFrames(1);  // it starts
    source = sourceOf("Pops");
    EXPECT_EQ(source && source->isPlaying(), a.heard) << "attempt " << index << " (was at " << before << ")";
    ++index;
  }
}

TEST_F(SoundComponents, PlayMusicSwitchesTrackAndCustomizeMusicStopsItAfterThreeFrameEnds) {
  flags->music = true;
  auto& music = add<PlayMusic>();
  music.type = AudioManager::MusicType::IntelligentDrumAndBass;
  activate(music);
  stepFrames(1);
  EXPECT_EQ(audio->getCurrentMusicType(), AudioManager::MusicType::IntelligentDrumAndBass);

  auto& customize = add<CustomizeMusic>();
  customize.stopMusic = true;
  activate(customize);
  // Two frames must leave the track on and the third must end it, which pins the wait from both
  // sides.
  stepFrames(2);
  EXPECT_EQ(audio->getCurrentMusicType(), AudioManager::MusicType::IntelligentDrumAndBass);
  stepFrames(1);
  EXPECT_EQ(audio->getCurrentMusicType(), AudioManager::MusicType::None);
}

// ---- PlaySoundModel ----

class SoundModelComponent : public SoundComponents {
 protected:
  // levelObject is a reference and has to be bound in the initialiser list. The base fixture is
  // complete by then, so makeObject can be used.
  SoundModelComponent() : levelObject(makeObject("Level")) { levelObject.addComponent<Level>(); }

  // Returns the component still inactive, below the level object, so overrides can be set before
  // `activate`.
  PlaySoundModel& model(const std::string& soundName) {
    auto& c = add<PlaySoundModel>("Clink", &levelObject);
    c.soundModel = &asset(soundName);
    return c;
  }

  engine::SceneObject& levelObject;
};

TEST_F(SoundModelComponent, OverridesOfZeroAndAboveReplaceTheAssetsValues) {
  asset("Swoosh1").volume = 0.8f;
  asset("Swoosh1").pitch = 1.1f;
  struct Case {
    float volume, pitch;
    float heardVolume, heardPitch;
  };
  // A negative override keeps the asset's 0.8 and 1.1. Zero is a real value and not a sign for
  // "unset": it yields volume 0 and pitch 0, while the source still counts as playing.
  for (Case c : {Case{-1.0f, -1.0f, 0.8f, 1.1f}, Case{0.0f, 0.0f, 0.0f, 0.0f}, Case{0.4f, 1.5f, 0.4f, 1.5f}}) {
    PlaySoundModel& clink = model("Swoosh1");
    clink.volume = c.volume;
    clink.pitch = c.pitch;
    activate(clink);
    ASSERT_NE(clink.source, nullptr);
    EXPECT_TRUE(clink.source->isPlaying());
    EXPECT_FLOAT_EQ(clink.source->volume(), c.heardVolume) << c.volume;
    EXPECT_FLOAT_EQ(clink.source->pitch(), c.heardPitch) << c.pitch;
  }
}

TEST_F(SoundModelComponent, TheSourceSitsOnANewObjectUnderTheLevelUnlessTheSwitchIsCleared) {
  PlaySoundModel& dedicated = model("Pops");
  activate(dedicated);
  ASSERT_NE(dedicated.source, nullptr);
  // The host is a child of the level and not of the component's object, which is why switching
  // that object off below does not end the sound.
  EXPECT_EQ(dedicated.source->object().transform().parent(), &levelObject.transform());
  EXPECT_NE(&dedicated.source->object(), &dedicated.object());
  dedicated.object().setActive(false);  // the sound goes on without its object
  EXPECT_TRUE(dedicated.source->isPlaying());

  PlaySoundModel& own = model("Pops");
  own.createDedicatedSceneObjectUnderLevel = false;
  activate(own);
  EXPECT_EQ(&own.source->object(), &own.object());
  const int children = levelObject.transform().childCount();
  own.play();  // the same source again, no new host
  EXPECT_EQ(levelObject.transform().childCount(), children);
}

TEST_F(SoundModelComponent, TheRandomAssetIsChosenOnceAndReplayed) {
  RandomUtils::generator().seed(3);
  PlaySoundModel& clink = model("Punch1");
  clink.additionalSoundModels = {&asset("Punch2"), &asset("Punch3")};
  activate(clink);
  ASSERT_NE(clink.source, nullptr);
  const engine::AudioClip* first = clink.source->clip.get();
  EXPECT_EQ(clink.additionalSoundModels.size(), 3u);  // the main asset joined the draw
  // An even draw among the three clips on every play would repeat the first one five times with a
  // chance of only 1 in 243.
  for (int i = 0; i < 5; ++i) {
    stepFrames(2);
    clink.play();
    EXPECT_EQ(clink.source->clip.get(), first);
  }
}

TEST_F(SoundModelComponent, FadesAndPitchSlidesTakeTheirTimeAndDoNotCancelEachOther) {
  PlaySoundModel& clink = model("Scrub");
  activate(clink);
  // The argument does not set the duration: at 0.25 s the volume is on its way and at 0.55 s it is
  // zero.
  clink.fadeOut(2.0f);  // always half a second
  stepSeconds(0.25f);
  EXPECT_GT(clink.source->volume(), 0.0f);
  EXPECT_LT(clink.source->volume(), 1.0f);
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(clink.source->volume(), 0.0f);
  // The component's own field follows the fade as well as the source.
  EXPECT_FLOAT_EQ(clink.volume, 0.0f);

  // Counted from here, the slide runs from 0 to 1 s and the fade from 0.5 to 1.5 s. The checks
  // fall at 0.5 s (pitch moving, volume still 0), 1.05 s (pitch done, volume rising) and 1.55 s
  // (both done). If starting the fade cancelled the slide, the pitch would never reach 1.5.
  clink.setPitch(1.5f, 1.0f, 0.0f);
  clink.fadeTo(0.6f, 1.0f, 0.5f);  // starts half way through the slide, which goes on
  stepSeconds(0.5f);
  EXPECT_GT(clink.source->pitch(), 1.0f);
  EXPECT_LT(clink.source->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(clink.source->volume(), 0.0f);
  stepSeconds(0.55f);
  EXPECT_FLOAT_EQ(clink.source->pitch(), 1.5f);
  EXPECT_GT(clink.source->volume(), 0.0f);
  EXPECT_LT(clink.source->volume(), 0.6f);
  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(clink.source->volume(), 0.6f);
  EXPECT_FLOAT_EQ(clink.source->pitch(), 1.5f);

  clink.fadeToWithLongDuration(0.0f);
  // Still audible at 2.9 s and silent at 3.05 s, so the long fade takes about three seconds.
  stepSeconds(2.9f);
  EXPECT_GT(clink.source->volume(), 0.0f);
  stepSeconds(0.15f);
  EXPECT_FLOAT_EQ(clink.source->volume(), 0.0f);
}

TEST_F(SoundModelComponent, AFadeBeforeTheFirstPlayChangesTheSourceMadeLater) {
  PlaySoundModel& clink = model("Scrub");
  clink.delay = 0.2f;
  activate(clink);
  // The fade begins while there is no source. The source is made at 0.2 s, half way through the
  // 0.4 s fade, and must still arrive at 0.5.
  clink.fadeTo(0.5f, 0.4f, 0.0f);
  stepSeconds(0.6f);
  ASSERT_NE(clink.source, nullptr);
  EXPECT_FLOAT_EQ(clink.source->volume(), 0.5f);
}

// ---- PlaySoundWhileEnabled ----

TEST_F(SoundComponents, ASoundWhileEnabledResumesWhereItPausedAndStopsWhenDestroyed) {
  auto& whileOn = add<PlaySoundWhileEnabled>();
  whileOn.sound = &asset("Scrub");
  whileOn.volume = 0.5f;
  activate(whileOn);
  ASSERT_NE(whileOn.source, nullptr);
  EXPECT_EQ(&whileOn.source->object(), &whileOn.object());
  EXPECT_FLOAT_EQ(whileOn.source->volume(), 0.5f);
  EXPECT_TRUE(whileOn.source->isPlaying());
  // The log lines are counted to show that a change of state is reported once, both here and at
  // the pause below.
  EXPECT_EQ(log.count("setPlaying True"), 1);
  stepSeconds(0.5f);
  whileOn.object().setActive(false);
  EXPECT_EQ(log.count("setPlaying False"), 1);
  EXPECT_TRUE(whileOn.source->isPaused());
  // Noted while paused. Half a second passes before the object returns, and the playhead must not
  // have moved in that time.
  const float at = whileOn.source->time();
  stepSeconds(0.5f);
  whileOn.setPlaying(true);  // switched off: nothing
  EXPECT_TRUE(whileOn.source->isPaused());
  whileOn.object().setActive(true);
  EXPECT_TRUE(whileOn.source->isPlaying());
  EXPECT_FLOAT_EQ(whileOn.source->time(), at);
  // The pointer is taken first because whileOn is gone after the next line. Only the component is
  // destroyed; its object and the source on it remain, so the source can still be read. Neither
  // playing nor paused means stopped, where switching off merely pauses.
  engine::AudioSource* source = whileOn.source.get();
  engine::destroyImmediate(&whileOn);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());
}

TEST_F(SoundComponents, WithoutAnAssetTheManagersSourceOfTheNamedSoundIsUsed) {
  auto& whileOn = add<PlaySoundWhileEnabled>();
  whileOn.soundName = "Scrub";
  activate(whileOn);
  ASSERT_NE(whileOn.source, nullptr);
  // The very source the manager holds for that name, not a second one on the component's object.
  EXPECT_EQ(whileOn.source.get(), sourceOf("Scrub"));
  EXPECT_TRUE(whileOn.source->isPlaying());

  auto& unknown = add<PlaySoundWhileEnabled>();
  unknown.soundName = "Nope";
  activate(unknown);
  EXPECT_EQ(unknown.source, nullptr);
  EXPECT_TRUE(log.contains("Sound Nope does not exist!"));
}

// ---- SoundEffectBasedOnProgress ----

class ProgressSound : public SoundComponents {
 protected:
  // Provider and sound share one inactive object. They are not linked here, so a test can leave
  // the provider out; each test activates the object once its fields are set.
  ProgressSound() {
    engine::SceneObject& o = makeObject("Pour");
    o.setActive(false);
    task = o.addComponent<CustomValueProgressProvider>();
    // Progress counts down: 1 is the start and 0 would be complete.
    task->progress = 1.0f;  // nothing done
    sound = o.addComponent<SoundEffectBasedOnProgress>();
  }
  // Valid only after the component has made its source; before that audioSource is null.
  float playhead() const { return sound->audioSource->time(); }

  CustomValueProgressProvider* task = nullptr;
  SoundEffectBasedOnProgress* sound = nullptr;
};

TEST_F(ProgressSound, TheClipAdvancesOnlyWhileTheCompletionRunsAheadOfIt) {
  sound->soundModel = &asset("Scrub");  // 2 s
  sound->progressProvider = task;
  sound->object().setActive(true);
  stepFrames(2);
  ASSERT_NE(sound->audioSource, nullptr);
  // One over the clip's length: 1 / 2 s = 0.5 of the clip per second.
  EXPECT_FLOAT_EQ(sound->normalizedTimeScale, 0.5f);
  EXPECT_TRUE(sound->audioSource->isPaused());

  task->progress = 0.75f;  // a quarter done: half a second of clip
  // Twice the time needed to play up to 0.5 s, so the check shows that the playhead stopped there
  // instead of running on. The tolerance is two frames.
  stepSeconds(1.0f);
  EXPECT_NEAR(playhead(), 0.5f, 2.0f / 60.0f);
  EXPECT_TRUE(sound->audioSource->isPaused());
  // Three quarters done puts the target at 1.5 s of clip. Half a second later the playhead has
  // gone from 0.5 to 1.0 s, is still behind, and so keeps playing.
  task->progress = 0.25f;
  stepSeconds(0.5f);
  EXPECT_TRUE(sound->audioSource->isPlaying());
  EXPECT_NEAR(playhead(), 1.0f, 2.0f / 60.0f);
}

TEST_F(ProgressSound, WithoutAProviderNothingHappensAndAClipWithoutLengthIsOneError) {
  sound->soundModel = &asset("Scrub");
  sound->object().setActive(true);
  stepFrames(3);
  // Without a provider not even a source is added to the object.
  EXPECT_EQ(sound->audioSource, nullptr);
  EXPECT_EQ(sourceCount(sound->object()), 0);

  engine::AudioClip silent("Silent", 0.0f);
  SoundModel empty;
  empty.clip = &silent;
  // A clip of zero length and no model at all are handled alike. The cast gives both list entries
  // one type; a bare nullptr would keep the loop from compiling.
  for (SoundModel* model : {&empty, static_cast<SoundModel*>(nullptr)}) {
    engine::SceneObject& o = makeObject("Broken");
    o.setActive(false);
    auto* broken = o.addComponent<SoundEffectBasedOnProgress>();
    broken->soundModel = model;
    broken->progressProvider = task;
    o.setActive(true);
    stepFrames(3);
    EXPECT_EQ(broken->audioSource, nullptr);
    EXPECT_EQ(sourceCount(o), 0);
  }
  // Two components ran three frames each, so a count of 2 means one message per component and not
  // one per frame.
  EXPECT_EQ(log.count("the sound has no clip with a length"), 2);
}

}  // namespace
}  // namespace vandoly
