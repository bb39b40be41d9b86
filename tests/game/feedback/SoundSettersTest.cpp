// The sound setters over the sample sounds: the named-effect volume and
// pitch with their restore, the end-of-frame fades and slides of a
// PlaySoundModel, and the direct changes to an audio source.
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "game/feedback/FadeAudioSourceVolume.h"
#include "game/feedback/FadeSoundEffect.h"
#include "game/feedback/PlaySoundModel.h"
#include "game/feedback/SetAudioSourceParameters.h"
#include "game/feedback/SetAudioSourceTime.h"
#include "game/feedback/SetSoundModelPitch.h"
#include "game/feedback/SetSoundPitch.h"
#include "game/feedback/SetSoundVolume.h"
#include "tests/game/feedback/FeedbackTest.h"

namespace vandoly {
namespace {

using testing::FeedbackTest;

class SoundSetters : public FeedbackTest {
 protected:
  // The instance is static and would otherwise carry over into the next test.
  ~SoundSetters() override { AudioManager::Instance = nullptr; }

  // Returns the component on an inactive object, so that a test can fill in its fields before
  // activation makes it act.
  template <typename T>
  T& add(const char* name = "Setter") {
    engine::SceneObject& o = makeObject(name);
    o.setActive(false);
    return *o.addComponent<T>();
  }
};

// ---- the named-effect setters: one rule for volume and pitch ----

struct VolumeSetter {
  using Setter = SetSoundVolume;
  // Pointers to members let one test body reach either field: `s.*value` is the setter's volume
  // here and its pitch in the other kind.
  static constexpr float Setter::*value = &Setter::volume;
  static constexpr float Setter::*original = &Setter::originalVolume;
  static constexpr const char* setOperation = "setVolume";
  static float read(AudioManager& audio, const std::string& sound) { return audio.getVolume(sound); }
};
// Must offer the same names as the volume kind, since the shared tests reach them through the type
// parameter.
struct PitchSetter {
  using Setter = SetSoundPitch;
  static constexpr float Setter::*value = &Setter::pitch;
  static constexpr float Setter::*original = &Setter::originalPitch;
  static constexpr const char* setOperation = "setPitch";
  static float read(AudioManager& audio, const std::string& sound) { return audio.getPitch(sound); }
};

// The base depends on `Kind`, so the tests below have to write `this->` before inherited members.
template <typename Kind>
class NamedEffectSetter : public SoundSetters {
 protected:
  using Setter = typename Kind::Setter;
  Setter& setter(const std::string& sound, float value, bool restore = true) {
    Setter& s = add<Setter>();
    s.soundName = sound;
    s.*Kind::value = value;
    s.restoreOnDisable = restore;
    return s;
  }
  // Asks the audio manager rather than the setter, so it shows what really reached the sound.
  float heard(const std::string& sound = "Pops") { return Kind::read(*audio, sound); }
};

using SetterKinds = ::testing::Types<VolumeSetter, PitchSetter>;
// Runs each TYPED_TEST below once for volume and once for pitch.
TYPED_TEST_SUITE(NamedEffectSetter, SetterKinds);

TYPED_TEST(NamedEffectSetter, ActivationSetsTheSoundAndDeactivationPutsItBack) {
  auto& s = this->setter("Pops", 0.3f);
  s.object().setActive(true);
  EXPECT_FLOAT_EQ(this->heard(), 0.3f);
  EXPECT_FLOAT_EQ(s.*TypeParam::original, 1.0f);
  s.object().setActive(false);
  EXPECT_FLOAT_EQ(this->heard(), 1.0f);

  // The restored value is the setter's own from then on: activated again it sets 1.
  EXPECT_FLOAT_EQ(s.*TypeParam::value, 1.0f);
  // Without the restore, the 0.3 set on activation outlives the setter.
  s.restoreOnDisable = false;
  s.*TypeParam::value = 0.3f;
  s.object().setActive(true);
  s.object().setActive(false);
  EXPECT_FLOAT_EQ(this->heard(), 0.3f);
}

// The original is read anew on each activation, not kept from the first: the second run finds the
// 0.3 left by the first and returns to it, not to 1.
TYPED_TEST(NamedEffectSetter, TheRestoreReturnsToWhatTheLastActivationFound) {
  auto& s = this->setter("Pops", 0.3f, false);
  s.object().setActive(true);   // found 1, left at 0.3
  s.object().setActive(false);
  s.restoreOnDisable = true;
  s.*TypeParam::value = 0.6f;
  s.object().setActive(true);  // found the changed 0.3
  EXPECT_FLOAT_EQ(this->heard(), 0.6f);
  s.object().setActive(false);
  EXPECT_FLOAT_EQ(this->heard(), 0.3f);
}

TYPED_TEST(NamedEffectSetter, TheOperationContentBindsChangesTheSoundAtOnce) {
  auto& s = this->setter("Pops", 0.3f);
  s.object().setActive(true);
  // The operation is looked up by its registered name, the way content binds it, rather than
  // called directly.
  const engine::OperationInfo* op = engine::TypeRegistry::instance().get(s).findOperation(TypeParam::setOperation);
  ASSERT_NE(op, nullptr);
  op->call(s, 0.8f);
  EXPECT_FLOAT_EQ(this->heard(), 0.8f);
  s.object().setActive(false);
  // The 0.8 set in between does not touch the remembered original, so deactivation still goes back
  // to 1.
  EXPECT_FLOAT_EQ(this->heard(), 1.0f);
}

TYPED_TEST(NamedEffectSetter, AnUnknownNameIsRememberedAsOneAndChangesNothing) {
  auto& s = this->setter("Nope", 0.3f);
  s.object().setActive(true);
  // The 1 is what the audio manager answers for a name it does not know. Setting and restoring
  // then find no sound, log the name and make no source.
  EXPECT_FLOAT_EQ(s.*TypeParam::original, 1.0f);
  s.object().setActive(false);
  EXPECT_EQ(this->sourceCount(this->audio->object()), 0);
  EXPECT_TRUE(this->log.contains("Sound Nope does not exist!"));
}

// Content finds operations by string, so each name has to stay registered letter for letter as it
// is written here, including the one without its first letter.
TEST_F(SoundSetters, TheSpellingOfTheVolumeAssignmentIsTheOneContentUses) {
  const engine::TypeRegistry& types = engine::TypeRegistry::instance();
  EXPECT_NE(types.get("SetSoundVolume").findOperation("ssignVolume"), nullptr);
  EXPECT_NE(types.get("SetSoundPitch").findOperation("assignPitch"), nullptr);
}

// ---- a PlaySoundModel's fade and slide, at the end of the frame ----

TEST_F(SoundSetters, FadeAndPitchSlideReachASoundActivatedInTheSameFrame) {
  engine::SceneObject& o = makeObject("Clink");
  o.setActive(false);
  // The setters come first on the object: they run before the sound has a source.
  auto* fade = o.addComponent<FadeSoundEffect>();
  auto* slide = o.addComponent<SetSoundModelPitch>();
  auto* clink = o.addComponent<PlaySoundModel>();
  // The clip lasts 2 s, longer than the fade and the slide together with its delay.
  clink->soundModel = audio->getSound("Scrub");
  clink->createDedicatedSceneObjectUnderLevel = false;
  fade->soundModel = slide->soundModel = clink;
  fade->volume = 0.2f;
  fade->duration = 1.0f;
  slide->pitch = 0.5f;
  slide->delay = 0.5f;
  o.setActive(true);
  ASSERT_NE(clink->source, nullptr);
  // -1 stands for no volume requested.
  EXPECT_FLOAT_EQ(clink->volume, -1.0f);  // nothing asked yet
  stepFrames(1);
  // The model's own fields take the targets at once, at the end of the first frame, while its
  // source is still on the way there.
  EXPECT_FLOAT_EQ(clink->volume, 0.2f);
  EXPECT_FLOAT_EQ(clink->pitch, 0.5f);
  stepSeconds(0.45f);
  // About 0.47 s in, the one-second fade is under way.
  EXPECT_LT(clink->source->volume(), 1.0f);
  EXPECT_FLOAT_EQ(clink->source->pitch(), 1.0f);  // the slide waits its delay
  // Now about 1.07 s in: past the one-second fade, and past the slide's 0.5 s delay and the 0.5 s
  // it takes.
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(clink->source->volume(), 0.2f);
  EXPECT_FLOAT_EQ(clink->source->pitch(), 0.5f);  // 0.5 s after its delay
}

// ---- direct changes to a source ----

TEST_F(SoundSetters, SourceSettersFadeSetAndMoveThePlayheadWithinTheClip) {
  engine::SceneObject& music = makeObject("Music");
  auto* source = music.addComponent<engine::AudioSource>();
  source->clip = audio->getSound("Scrub")->clip;  // 2 s
  source->loop = true;
  source->play();

  auto& fade = add<FadeAudioSourceVolume>();
  fade.audioSource = source;
  fade.targetVolume = 0.25f;
  fade.object().setActive(true);
  // The fade keeps its default duration, which is over by now, so nothing else writes the volume
  // when the next setter does.
  stepSeconds(0.55f);
  EXPECT_FLOAT_EQ(source->volume(), 0.25f);

  auto& parameters = add<SetAudioSourceParameters>();
  parameters.source = source;
  parameters.volume = 0.7f;
  parameters.spatialBlend = 1.0f;
  // These values are set during activation, without a tween, so they are checked before any frame
  // runs.
  parameters.object().setActive(true);
  EXPECT_FLOAT_EQ(source->volume(), 0.7f);
  EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);

  source->pause();  // the playhead moves only by the tween
  auto& seek = add<SetAudioSourceTime>();
  seek.audioSource = source;
  seek.time = 5.0f;  // beyond the clip
  seek.duration = 0.5f;
  seek.object().setActive(true);
  stepSeconds(0.6f);
  // The target of 5 s is held to the clip's length of 2 s.
  EXPECT_FLOAT_EQ(source->time(), 2.0f);
}

}  // namespace
}  // namespace vandoly
