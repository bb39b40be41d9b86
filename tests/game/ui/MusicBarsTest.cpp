// The HUD's music bars: a bar's scale, the row's link to a runner level's
// music effect a few frames after it starts (or its hiding without one),
// the effect scaling the bars while the music is muffled and at the
// player's death, and the HUD hiding them on a step level that is not a
// runner.
#include <gtest/gtest.h>

#include "engine/audio/AudioFrequencyAnalyzer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/MusicSlowMoEffect.h"
#include "game/flow/TemplateReferences.h"
#include "game/ui/AudioBar.h"
#include "game/ui/AudioBarVisualization.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

class MusicBars : public testing::StepLevelFixture {
 protected:
  MusicBars() {
    switches->ik.setEnabled(false);
    manager->loadLevelOnStart = false;  // the fixture's level stands for the loaded one
    auto* templates = manager->object().addComponent<TemplateReferences>();
    manager->templateReferences = templates;
    templates->musicSlowMoEffect = engine::Resources::load<engine::SceneObject>("Feedback/MusicSlowMoEffect");
    auto& audioObject = makeObject("Audio");
    audioObject.setActive(false);
    AudioManager::Instance = audioObject.addComponent<AudioManager>();
    music = makeObject("Music").addComponent<engine::AudioSource>();
    AudioManager::Instance->musicAudioSource = music;
  }
  ~MusicBars() override {
    AudioManager::Instance = nullptr;
    GameManager::realGame = true;
  }

  // The row with its analyser and two bars, all but the row inactive, as the HUD holds it.
  AudioBarVisualization& makeRow() {
    engine::SceneObject& rowObject = makeObject("MusicBars");
    rowObject.setActive(false);
    row = rowObject.addComponent<AudioBarVisualization>();
    engine::SceneObject& analyzerObject = makeObject("Analyzer", &rowObject);
    analyzerObject.setActive(false);
    row->audioAnalyzer = analyzerObject.addComponent<engine::AudioFrequencyAnalyzer>();
    for (const char* name : {"Bar1", "Bar2"}) {
      engine::SceneObject& barObject = makeObject(name, &rowObject);
      barObject.setActive(false);
      bars.push_back(barObject.addComponent<AudioBar>());
    }
    return *row;
  }
  // The loaded runner level with its effect, and the row shown beside it.
  void startRunnerLevel() {
    manager->level = level;
    startLevel();
    ASSERT_NE(level->musicSlowMoEffect, nullptr);
    makeRow().object().setActive(true);
  }
  MusicSlowMoEffect& effect() const { return *level->musicSlowMoEffect; }
  float scaleOf(const AudioBar& bar) const { return bar.transform().localScale().y; }

  engine::AudioSource* music = nullptr;
  AudioBarVisualization* row = nullptr;
  std::vector<AudioBar*> bars;
};

TEST_F(MusicBars, ABarStandsAsTallAsItsBandValueTimesItsMultipliers) {
  AudioBarVisualization& r = makeRow();
  r.originalHeightScaleMultiplier = 2.0f;
  r.object().setActive(true);
  stepFrames(1);
  AudioBar& bar = *bars[0];
  EXPECT_FLOAT_EQ(bar.heightScaleMultiplier, 2.0f);  // taken at start
  bar.setHeight(0.5f);
  EXPECT_FLOAT_EQ(scaleOf(bar), 1.0f);
  r.originalHeightScaleMultiplier = 1.0f;
  r.setHeightScale(1.0f);
  EXPECT_FLOAT_EQ(scaleOf(bar), 0.5f);
  r.setHeightScale(0.3f);
  EXPECT_FLOAT_EQ(scaleOf(bar), 0.15f);
  EXPECT_FLOAT_EQ(bar.transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(bar.transform().localScale().z, 1.0f);
}

TEST_F(MusicBars, ThreeFrameEndsAfterStartTheRowLinksToTheRunnersMusic) {
  startRunnerLevel();
  stepFrames(2);
  EXPECT_EQ(effect().audioVisualization, nullptr);
  EXPECT_FALSE(bars[0]->object().activeSelf());
  stepFrames(1);
  EXPECT_EQ(effect().audioVisualization.get(), row);
  EXPECT_EQ(row->audioAnalyzer->source.get(), music);
  EXPECT_TRUE(row->audioAnalyzer->object().activeSelf());
  for (AudioBar* bar : bars) EXPECT_TRUE(bar->object().activeSelf());
}

TEST_F(MusicBars, TheEffectShrinksTheBarsWhileMuffledAndFurtherAtDeath) {
  startRunnerLevel();
  stepSeconds(0.5f);  // linked, and the player runs: full height
  ASSERT_EQ(effect().audioVisualization.get(), row);
  EXPECT_FLOAT_EQ(bars[0]->heightScaleMultiplier, 1.0f);

  updater->autoplay = false;
  updater->timeScale = 0.5f;
  stepFrames(1);
  for (AudioBar* bar : bars) EXPECT_FLOAT_EQ(bar->heightScaleMultiplier, 0.35f);
  updater->timeScale = 1.0f;
  stepFrames(1);
  EXPECT_FLOAT_EQ(bars[1]->heightScaleMultiplier, 1.0f);

  player->dieListeners.invoke();
  EXPECT_FLOAT_EQ(bars[0]->heightScaleMultiplier, 0.25f);
  updater->timeScale = 0.5f;  // state changes while dead leave the bars
  stepFrames(2);
  EXPECT_FLOAT_EQ(bars[0]->heightScaleMultiplier, 0.25f);
  player->rewindTimeListeners.invoke();
  EXPECT_FLOAT_EQ(bars[0]->heightScaleMultiplier, 0.35f);
}

TEST_F(MusicBars, WithoutTheEffectTheRowHidesAndWithoutTheRealGameItNeverStarts) {
  manager->level = level;
  level->runner = false;  // no music effect is made
  startLevel();
  makeRow().object().setActive(true);
  stepFrames(2);
  EXPECT_TRUE(row->object().activeSelf());
  stepFrames(1);
  EXPECT_FALSE(row->object().activeSelf());

  GameManager::realGame = false;
  bars.clear();
  AudioBarVisualization& idle = makeRow();
  idle.originalHeightScaleMultiplier = 3.0f;
  idle.object().setActive(true);
  stepFrames(5);
  EXPECT_FALSE(idle.enabled());
  EXPECT_TRUE(idle.object().activeSelf());
  EXPECT_TRUE(idle.audioBars.empty());
  EXPECT_FLOAT_EQ(bars[0]->heightScaleMultiplier, 1.0f);
}

TEST_F(MusicBars, TheHudHidesTheBarsOnAStepLevelThatIsNotARunner) {
  for (bool runner : {true, false}) {
    level->runner = runner;
    startLevel();
    auto* hud = engine::instantiate(*engine::Resources::load<BlendShapeGameplayUI>("UI/GameplayUI"));
    ASSERT_NE(hud->audioBarVisualization, nullptr);
    EXPECT_EQ(hud->audioBarVisualization->object().activeSelf(), runner) << runner;
    engine::destroyImmediate(&hud->object());
  }
}

}  // namespace
}  // namespace vandoly
