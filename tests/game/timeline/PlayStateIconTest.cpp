// The play-state icon of runner levels: which image blinks for what the
// player's timeline does, and the tape effects while it runs back.
#include <gtest/gtest.h>

#include "engine/render/PostProcessProfile.h"
#include "game/timeline/GameplayStateIconVisualizer.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

using State = GameplayStateIconVisualizer::State;

// Each test starts with a volume whose profile already holds both tape effects, so it can watch
// them being switched and the volume's weight being faded.
class PlayStateIcon : public testing::StepLevelFixture {
 protected:
  PlayStateIcon() {
    switches->ik.setEnabled(false);
    auto& volumeObject = makeObject("Volume");
    volume = volumeObject.addComponent<engine::PostProcessVolume>();
    volume->profile = &profile;
    bleed = &profile.addSettings<engine::ColourBleed>();
    noise = &profile.addSettings<engine::AnalogueNoise>();
  }
  GameplayStateIconVisualizer& addIcon() {
    auto& o = makeObject("Icon");
    // The object stays inactive until both image fields are set, so the component first becomes
    // active with its images in place. The frame stepped afterwards gives it one update before the
    // test looks at it.
    o.setActive(false);
    icon = o.addComponent<GameplayStateIconVisualizer>();
    icon->pauseImage = makeObject("Pause", &o).addComponent<engine::Image>();
    icon->fastForwardImage = makeObject("FastForward", &o).addComponent<engine::Image>();
    o.setActive(true);
    stepFrames(1);
    return *icon;
  }
  void load() {
    startLevel();
    manager->level = level;
  }

  engine::PostProcessProfile profile;
  engine::PostProcessVolume* volume = nullptr;
  engine::ColourBleed* bleed = nullptr;
  engine::AnalogueNoise* noise = nullptr;
  GameplayStateIconVisualizer* icon = nullptr;
};

TEST_F(PlayStateIcon, OnANonRunnerLevelItSwitchesItselfOff) {
  // Cleared before load() and addIcon(), so the icon meets a non-runner level from its first
  // frame.
  level->runner = false;
  load();
  EXPECT_FALSE(addIcon().enabled());
}

TEST_F(PlayStateIcon, TheIconFollowsWhatThePlayersTimelineDoes) {
  load();
  addIcon();
  EXPECT_FALSE(bleed->enabled);
  EXPECT_FALSE(noise->enabled);
  stepFrames(2);
  EXPECT_EQ(icon->currentState, State::Play);
  EXPECT_EQ(icon->fastForwardImage->transform().localScale().x, 1.0f);

  updater->autoplay = false;
  stepFrames(2);
  EXPECT_EQ(icon->currentState, State::Pause);
  EXPECT_FALSE(icon->pauseImage->object().activeSelf());  // blinking: 0.5 s off, then 0.5 s on
  // Two frames plus half a second falls just past the off half of the blink and well inside the on
  // half.
  stepSeconds(0.5f);
  EXPECT_TRUE(icon->pauseImage->object().activeSelf());
  EXPECT_FALSE(icon->fastForwardImage->object().activeSelf());

  placeAt(3.0f);  // room to run back
  updater->autoplay = true;
  updater->backwards = true;
  stepFrames(2);
  EXPECT_EQ(icon->currentState, State::Reverse);
  // Running back reuses the fast-forward image, mirrored by an x scale of −1.
  EXPECT_EQ(icon->fastForwardImage->transform().localScale().x, -1.0f);
  EXPECT_TRUE(bleed->enabled);
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(volume->weight, 1.0f);

  // With a breakpoint set the state is None, neither Reverse nor Pause, although autoplay and
  // backwards are both still on.
  updater->breakpoint = point;
  stepFrames(1);
  EXPECT_EQ(icon->currentState, State::None);
  // The effects fade out through the volume's weight, so the bleed is checked only once 0.6 s have
  // taken the weight from 1 to 0.
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(volume->weight, 0.0f);
  EXPECT_FALSE(bleed->enabled);
}

}  // namespace
}  // namespace vandoly
