// Plays content/Levels/SoundSampleLevel with the HUD up, as the level loop
// opens it, from content/Input/SoundSample.txt through the real input path:
// the finger's scrubbing sounds only while it moves (and a quarter second
// after), the drag pulses follow its speed, the voice cue on the run lowers
// its voice and puts the volume back, and the HUD's music bars shrink once
// the lifted finger slows the run.
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/services/HapticsRecorder.h"
#include "game/feedback/HapticsConstants.h"
#include "game/feedback/MusicSlowMoEffect.h"
#include "game/feedback/PlaySoundWhileEnabled.h"
#include "game/flow/GameManager.h"
#include "game/flow/TemplateReferences.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/ui/AudioBarVisualization.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/UIGameplay.h"
#include "tests/game/feedback/FeedbackTest.h"

namespace vandoly {
namespace {

class SoundSampleLevel : public testing::FeedbackTest {
 protected:
  SoundSampleLevel() {
    engine::Screen::reset();
    flags->music = true;
    auto& managerObject = makeObject("GameManager");
    manager = managerObject.addComponent<GameManager>();
    manager->loadLevelOnStart = false;  // the level below stands for the loaded one
    manager->gameplayUiTemplate = engine::Resources::load<UIGameplay>("UI/GameplayUI");
    auto* templates = managerObject.addComponent<TemplateReferences>();
    templates->musicSlowMoEffect = engine::Resources::load<engine::SceneObject>("Feedback/MusicSlowMoEffect");
    manager->templateReferences = templates;
    // A tester's preset: the drag pulses' tuning at full scale.
    HapticsConstants::hapticIntensityScale = HapticsConstants::hapticSharpnessScale = 1.0f;
    HapticsConstants::hapticIntensityRangeScale = HapticsConstants::hapticSharpnessRangeScale = 1.0f;
  }
  ~SoundSampleLevel() override {
    HapticsConstants::hapticIntensityScale = HapticsConstants::hapticSharpnessScale = 0.0f;
    HapticsConstants::hapticIntensityRangeScale = HapticsConstants::hapticSharpnessRangeScale = 0.0f;
    GameManager::Instance = nullptr;
    AudioManager::Instance = nullptr;
  }

  // Loads the level and, a frame later, opens the HUD and starts the run,
  // as the start screen's tap does.
  void startLevel() {
    auto* original = engine::Resources::load<StepRunnerLevel>("Levels/SoundSampleLevel");
    ASSERT_NE(original, nullptr);
    level = engine::instantiate(*original);
    manager->level = level;
    stepFrames(1);
    manager->loadGameplay();
    hud = manager->ui ? manager->ui->object().getComponent<BlendShapeGameplayUI>() : nullptr;
    ASSERT_NE(hud, nullptr);
    scrub = level->object().getComponentInChildren<PlaySoundWhileEnabled>();
    ASSERT_NE(scrub, nullptr);
  }
  const AudioBar& bar(int i) const { return *hud->audioBarVisualization->audioBars.at(i); }
  void play() {
    world.system<engine::InputSystem>().play(engine::InputScript::load("content/Input/SoundSample.txt"));
  }

  GameManager* manager = nullptr;
  StepRunnerLevel* level = nullptr;
  BlendShapeGameplayUI* hud = nullptr;
  PlaySoundWhileEnabled* scrub = nullptr;
  engine::HapticsRecorder& haptics = engine::HapticsRecorder::of(world);
};

TEST_F(SoundSampleLevel, TheScrubFollowsTheFingerThePulsesItsSpeedAndTheBarsTheMusic) {
  startLevel();
  play();
  std::vector<int> changes;  // script frames at which the scrub resumed or paused
  std::vector<float> playheads;
  bool sounding = false;
  float voiceVolumeDuringCue = -1.0f;
  bool voicePlayed = false;
  float barsScaleWhileRunning = -1.0f;
  const engine::SceneObject& cue = level->transform().find("Player/Run/VoiceCue")->object();
  for (int frame = 0; frame < 120; ++frame) {
    stepFrames(1);
    const engine::AudioSource* source = scrub->source.get();
    ASSERT_NE(source, nullptr);
    if (source->isPlaying() != sounding) {
      sounding = source->isPlaying();
      changes.push_back(frame);
      playheads.push_back(source->time());
    }
    if (const engine::AudioSource* voice = sourceOf("Surprised"); voice && cue.activeSelf()) {
      voiceVolumeDuringCue = voice->volume();
      voicePlayed = voicePlayed || voice->isPlaying();
    }
    if (frame == 80) barsScaleWhileRunning = bar(0).heightScaleMultiplier;
  }

  // Resumed by the first move, paused 16 frames (just over 0.25 s) after the
  // last one of each stretch, and the second stretch goes on from the first.
  EXPECT_EQ(changes, (std::vector<int>{2, 28, 50, 70}));
  ASSERT_EQ(playheads.size(), 4u);
  EXPECT_NEAR(playheads[2] - playheads[1], 1.0f / 60.0f, 1e-4f);

  // Strokes of 30 px are full speed, of 10 px a third of it; the last 3 px
  // of the first stretch are below the least travel and pulse nothing.
  struct Pulse {
    float amplitude, frequency;
  };
  const Pulse full{0.2f + 0.6f, 0.3f + 0.5f}, third{0.2f + 0.6f / 3.0f, 0.3f + 0.5f / 3.0f};
  const std::vector<Pulse> expected{full, full, full, third, third, full, full, full};
  ASSERT_EQ(haptics.pulses().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(haptics.pulses()[i].emphasis) << i;
    EXPECT_NEAR(haptics.pulses()[i].amplitude, expected[i].amplitude, 1e-5f) << i;
    EXPECT_NEAR(haptics.pulses()[i].frequency, expected[i].frequency, 1e-5f) << i;
  }

  // The cue spoke at half volume and put the voice back when it ended.
  EXPECT_TRUE(voicePlayed);
  EXPECT_FLOAT_EQ(voiceVolumeDuringCue, 0.5f);
  ASSERT_NE(sourceOf("Surprised"), nullptr);
  EXPECT_FLOAT_EQ(sourceOf("Surprised")->volume(), 1.0f);

  // Linked to the run's music: full height while the finger held the run,
  // 0.35 once the lifted finger slowed it.
  ASSERT_NE(level->musicSlowMoEffect, nullptr);
  EXPECT_EQ(level->musicSlowMoEffect->audioVisualization.get(), hud->audioBarVisualization.get());
  EXPECT_FLOAT_EQ(barsScaleWhileRunning, 1.0f);
  EXPECT_LT(level->player->updater->timeScale, 1.0f);
  for (int i = 0; i < 4; ++i) {
    const AudioBar& b = bar(i);
    EXPECT_TRUE(b.object().activeSelf()) << i;
    EXPECT_FLOAT_EQ(b.heightScaleMultiplier, 0.35f) << i;
    EXPECT_GT(b.height, 0.0f) << i;  // the analyser hears the music
    EXPECT_FLOAT_EQ(b.transform().localScale().y, b.height * 0.35f) << i;
  }
  EXPECT_FALSE(log.contains("does not exist"));
}

}  // namespace
}  // namespace vandoly
