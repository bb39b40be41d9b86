// What the player's timeline looks and sounds like on a runner level: the
// vignette while it is slowed, the music's low-pass state, the speed trail,
// and the runner level making the effects from the shared templates.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/ParticleSystem.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/MusicSlowMoEffect.h"
#include "game/feedback/OrientCameraImmediatelyWhenFar.h"
#include "game/feedback/PlayerSpeedTrailEffect.h"
#include "game/feedback/SlowMoEffect.h"
#include "game/flow/TemplateReferences.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

using engine::Vignette;

// Runs a small runner level and checks how its effects follow the state of the player's timeline.
// The tests change the updater's time scale and autoplay, or the switches, and step time; the
// effects read that state and write to a vignette, a low-pass filter or a particle rate. Switches,
// templates and level-list mode are set before the level starts, because the effects choose their
// behaviour at that point. Derived fixtures add the music source or the trail.
class RunnerEffects : public testing::StepLevelFixture {
 protected:
  RunnerEffects() {
    // Keeps breakpoints from holding the timeline; the tests that need a held one switch this back
    // on before the level starts.
    switches->ik.setEnabled(false);
    templates = manager->object().addComponent<TemplateReferences>();
    manager->templateReferences = templates;
  }
  // Both are static and outlive the fixture, so a music manager or a level-list mode left behind
  // would leak into the next test.
  ~RunnerEffects() override {
    AudioManager::Instance = nullptr;
    GameManager::realGame = true;
  }

  // A scene volume whose profile has a vignette, switched off.
  Vignette& addVignette() {
    volume = makeObject("Volume").addComponent<engine::PostProcessVolume>();
    volume->profile = &profile;
    Vignette& v = profile.addSettings<Vignette>();
    // Starts switched off, so that finding it enabled shows the effect's work.
    v.enabled = false;
    return v;
  }
  // The sound manager's music source; no music of its own plays.
  engine::AudioSource& addMusicSource() {
    auto& audioObject = makeObject("Audio");
    // Switched off before the manager is added, so the manager does not start by itself;
    // `Instance` is set by hand instead.
    audioObject.setActive(false);
    AudioManager::Instance = audioObject.addComponent<AudioManager>();
    AudioManager::Instance->musicAudioSource = makeObject("Music").addComponent<engine::AudioSource>();
    return *AudioManager::Instance->musicAudioSource;
  }
  // A template slot holding an inactive root with one component of type T.
  template <typename T>
  engine::SceneObject& addTemplate(engine::Ref<engine::SceneObject> TemplateReferences::*slot, const char* name) {
    // The template stays inactive so that its component does not run; it serves as a source for
    // the copies a level makes. The member pointer selects which slot receives it.
    engine::SceneObject& t = makeObject(name);
    t.setActive(false);
    t.addComponent<T>();
    templates->*slot = &t;
    return t;
  }

  TemplateReferences* templates = nullptr;
  engine::PostProcessProfile profile;
  engine::PostProcessVolume* volume = nullptr;
};

// ---- the vignette ----

TEST_F(RunnerEffects, TheVignetteFadesInWhileThePlayersTimelineIsSlowedAndOutAtFullSpeed) {
  switches->vegnetteEffect.setEnabled(true);
  Vignette& vignette = addVignette();
  updater->autoplay = false;  // the test sets the time scale itself
  startLevel();
  // The test did not add this component: starting the level puts it on the updater.
  ASSERT_NE(updater->getComponent<SlowMoEffect>(), nullptr);

  updater->timeScale = 0.3f;
  stepFrames(1);
  EXPECT_TRUE(vignette.enabled);
  // Falls inside the fade, which is over within 0.3 seconds, so the amount lies between 0 and the
  // full 8.
  stepSeconds(0.12f);
  const float halfway = vignette.amount;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 8.0f);

  updater->timeScale = 1.0f;  // back before the fade ends: the new fade starts from there
  // Two frames into the fade out, the amount is already falling but the vignette must stay enabled
  // until it reaches 0.
  stepFrames(2);
  EXPECT_LT(vignette.amount, halfway);
  EXPECT_TRUE(vignette.enabled);
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(vignette.amount, 0.0f);
  EXPECT_FALSE(vignette.enabled);

  updater->timeScale = 0.0f;  // a held timeline is slowed too
  // The vignette still reaches its full amount at time scale 0, so the fade does not run on the
  // timeline's own time.
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(vignette.amount, 8.0f);
}

TEST_F(RunnerEffects, WithoutTheVignetteSwitchTheEffectRemovesItself) {
  Vignette& vignette = addVignette();
  startLevel();
  updater->timeScale = 0.3f;
  // The time scale is low enough to start a fade if the effect were at work, and the frames give
  // it time to remove itself.
  stepFrames(3);
  EXPECT_EQ(updater->getComponent<SlowMoEffect>(), nullptr);
  EXPECT_FALSE(vignette.enabled);
}

// ---- the music ----

class RunnerMusic : public RunnerEffects {
 protected:
  // The reference has to be bound in the initialiser list; the base fixture is complete by then,
  // so its helper can be used.
  RunnerMusic() : music(addMusicSource()) {}
  // The effect under the level, as the level makes it, before the level starts.
  void addEffect() {
    effect = makeObject("MusicSlowMoEffect", &levelObject).addComponent<MusicSlowMoEffect>();
    effect->lowFrequency = 300.0f;  // told apart from the breakpoint's 500
  }
  // The -1 stands for a filter not made yet. It matches no expected frequency, so a missing filter
  // fails a check instead of crashing it.
  float cutoff() const { return effect->filter ? effect->filter->cutoffFrequency : -1.0f; }

  engine::AudioSource& music;
  MusicSlowMoEffect* effect = nullptr;
};

TEST_F(RunnerMusic, TheMusicStartsMuffledUntilThePlayerRunsThenFollowsTheTimeline) {
  addEffect();
  updater->autoplay = false;
  startLevel();
  ASSERT_NE(effect->filter, nullptr);
  // The filter is made by the effect and has to sit on the music source's object to act on its
  // sound.
  EXPECT_EQ(&effect->filter->object(), &music.object());
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(cutoff(), 500.0f) << "muffled until autoplay";

  updater->autoplay = true;
  stepSeconds(0.12f);
  // The change of cutoff is gradual and takes about a second, so the checks on final values wait
  // at least that long.
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(cutoff(), 5000.0f);

  // Slowed time gives the low cutoff of 300, whereas waiting for autoplay gave the medium one of
  // 500.
  updater->timeScale = 0.5f;  // slowed without a breakpoint
  stepSeconds(1.1f);
  EXPECT_FLOAT_EQ(cutoff(), 300.0f);
  manager->paused = true;  // paused while already muffled changes nothing
  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(cutoff(), 300.0f);
  manager->paused = false;
  updater->timeScale = 1.0f;
  // Partway through the rise from 300 to 5000, which shows a fade and not a jump.
  stepSeconds(0.5f);
  EXPECT_GT(cutoff(), 300.0f);
  EXPECT_LT(cutoff(), 5000.0f);
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(cutoff(), 5000.0f);
}

TEST_F(RunnerMusic, ABreakpointAtFullSpeedGivesTheMediumCutoff) {
  switches->ik.setEnabled(true);
  addEffect();
  startLevel();
  // Stops the test if the timeline is not held, since the cutoff checked below has meaning only at
  // a breakpoint.
  ASSERT_GT(framesUntilHeld(), 0);
  stepSeconds(1.1f);
  EXPECT_FLOAT_EQ(cutoff(), 500.0f);
}

TEST_F(RunnerMusic, DeathDropsTheMusicUntilTheRewindWhichDipsThePitch) {
  addEffect();
  startLevel();
  // Lets the filter settle first, so that death is the only change under way.
  stepSeconds(1.2f);
  player->dieListeners.invoke();
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(cutoff(), 150.0f);
  // The slowed state is still recorded in `isLowPass` while the filter stays at the death cutoff
  // of 150.
  updater->timeScale = 0.5f;  // state changes while dead leave the filter alone
  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(cutoff(), 150.0f);
  EXPECT_TRUE(effect->isLowPass);

  player->rewindTimeListeners.invoke();
  // Inside the dip: the pitch has left 1 but not reached 0. It is back at 1 by 1.55 seconds.
  stepSeconds(0.75f);
  EXPECT_GT(music.pitch(), 0.0f);
  EXPECT_LT(music.pitch(), 1.0f);
  stepSeconds(0.8f);
  EXPECT_FLOAT_EQ(music.pitch(), 1.0f);
  // The slowing that happened during death takes effect now: the cutoff goes to 300, not to the
  // open 5000.
  EXPECT_FLOAT_EQ(cutoff(), 300.0f);
  EXPECT_FALSE(effect->dead);
}

TEST_F(RunnerMusic, TheForcedAutoplaySwitchesChooseTheMediumCutoff) {
  struct Case {
    bool forceAutoplayWithIk, superLowFrequency;
    float medium;
  };
  // `superLowFrequency` decides where both switches are on: 500 in the last case, against 1500 for
  // forced autoplay alone.
  for (const Case c : {Case{false, true, 500.0f}, Case{true, false, 1500.0f}, Case{true, true, 500.0f}}) {
    switches->forceAutoplayWithIk.setEnabled(c.forceAutoplayWithIk);
    switches->superLowFrequency.setEnabled(c.superLowFrequency);
    // A new effect per case, as the frequency is chosen when the effect starts; the earlier ones
    // remain in the scene with theirs.
    auto* e = makeObject("Effect").addComponent<MusicSlowMoEffect>();
    stepFrames(1);
    EXPECT_FLOAT_EQ(e->mediumFrequency, c.medium) << c.forceAutoplayWithIk << c.superLowFrequency;
  }
}

TEST_F(RunnerMusic, InTheAlternativeLevelListTheEffectStaysSilent) {
  // Set before the level starts, so the effect finds it on its start and switches itself off
  // without making a filter.
  GameManager::realGame = false;
  addEffect();
  startLevel();
  EXPECT_FALSE(effect->enabled());
  EXPECT_EQ(effect->filter, nullptr);
  EXPECT_EQ(music.object().getComponent<engine::AudioLowPassFilter>(), nullptr);
}

// ---- the speed trail ----

class SpeedTrail : public RunnerEffects {
 protected:
  void addTrail() {
    trailObject = &makeObject("Trail", &levelObject);
    particles = makeObject("Particles", trailObject).addComponent<engine::ParticleSystem>();
    // Set before the trail is added, because the trail takes this rate as its full one and then
    // overwrites it.
    particles->emission.rateOverTime = 10.0f;
    trail = trailObject->addComponent<PlayerSpeedTrailEffect>();
  }
  float rate() const { return particles->emission.rateOverTime; }

  engine::SceneObject* trailObject = nullptr;
  engine::ParticleSystem* particles = nullptr;
  PlayerSpeedTrailEffect* trail = nullptr;
};

TEST_F(SpeedTrail, TheTrailEmitsByTheTimelinesSpeedAndNothingWhileItStands) {
  addTrail();
  startLevel();
  stepFrames(2);
  EXPECT_FLOAT_EQ(trail->emissionRate, 10.0f);
  // At scale 1 the rate is 9 of 10, and at 0.1 it is 0. Both fit 10 * (scale - 0.1).
  EXPECT_NEAR(rate(), 9.0f, 1e-4f);
  updater->timeScale = 0.1f;
  stepFrames(1);
  EXPECT_FLOAT_EQ(rate(), 0.0f);
  // Full speed alone is not enough: with autoplay off the rate stays at 0.
  updater->timeScale = 1.0f;
  updater->autoplay = false;  // the timeline stands
  stepFrames(2);
  EXPECT_FLOAT_EQ(rate(), 0.0f);
}

TEST_F(SpeedTrail, ABreakpointHoldingTheTimelineStopsTheTrail) {
  switches->ik.setEnabled(true);
  addTrail();
  startLevel();
  ASSERT_GT(framesUntilHeld(), 0);
  // One more frame after the hold lets the trail see the stopped timeline.
  stepFrames(1);
  EXPECT_FLOAT_EQ(rate(), 0.0f);
}

TEST_F(SpeedTrail, InTheAlternativeLevelListTheTrailSwitchesItselfOff) {
  GameManager::realGame = false;
  addTrail();
  startLevel();
  // The trail switches off its whole object, unlike the music effect, which disables just its
  // component.
  EXPECT_FALSE(trailObject->activeSelf());
}

// ---- the runner level ----

TEST_F(RunnerEffects, ARunnerLevelMakesItsMusicEffectAndWithTheSwitchItsSpeedTrail) {
  struct Case {
    bool runner, speedTrailEffect;
    bool music, trail;
  };
  // The runner flag decides on both effects and the switch matters only for the trail: the last
  // case has the switch on but gets neither.
  const Case cases[] = {{true, false, true, false}, {true, true, true, true}, {false, true, false, false}};
  addTemplate<MusicSlowMoEffect>(&TemplateReferences::musicSlowMoEffect, "MusicTemplate");
  addTemplate<PlayerSpeedTrailEffect>(&TemplateReferences::playerSpeedTrailEffect, "TrailTemplate");
  for (const Case& c : cases) {
    engine::SceneObject& copy = makeObject("RunnerLevel");
    // Inactive until `runner` and the switch are set, since activation is when the level makes its
    // effects.
    copy.setActive(false);
    auto* runnerLevel = copy.addComponent<StepRunnerLevel>();
    runnerLevel->runner = c.runner;
    switches->speedTrailEffect.setEnabled(c.speedTrailEffect);
    copy.setActive(true);
    stepFrames(1);
    // Expected in all cases, so this component does not depend on the runner flag.
    EXPECT_NE(copy.getComponent<OrientCameraImmediatelyWhenFar>(), nullptr);
    EXPECT_EQ(runnerLevel->musicSlowMoEffect != nullptr, c.music) << c.runner << c.speedTrailEffect;
    if (runnerLevel->musicSlowMoEffect) {
      EXPECT_EQ(runnerLevel->musicSlowMoEffect->transform().parent(), &copy.transform());
    }
    // Searches inactive children too, so a trail counts whether or not its object was switched on.
    // Looking inside this copy alone keeps the levels of earlier cases out of the result.
    EXPECT_EQ(copy.getComponentInChildren<PlayerSpeedTrailEffect>(true) != nullptr, c.trail)
        << c.runner << c.speedTrailEffect;
  }
}

}  // namespace
}  // namespace vandoly
