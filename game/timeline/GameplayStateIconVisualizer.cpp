/*
 * Compares the timeline's time with that of the frame before, and looks at the updater's time
 * scale, to pick a state each frame. Only a change of state has effects: setState swaps the
 * blinking icon and setVolume fades the post-processing volume towards 0 or 1. The rewind and
 * resume listeners supply isRewinding, which counts only while a breakpoint holds the player.
 */
#include "game/timeline/GameplayStateIconVisualizer.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

using engine::math::approximately;

void GameplayStateIconVisualizer::onStart() {
  const GameManager* manager = GameManager::Instance.get();
  auto* level = manager ? dynamic_cast<StepRunnerLevel*>(manager->getLoadedLevel()) : nullptr;
  if (!level || !level->runner) {
    setEnabled(false);
    return;
  }
  volume = TransformUtils::findInScene<engine::PostProcessVolume>(1);
  if (volume && volume->profile) {
    const engine::PostProcessProfile& profile = *volume->profile;
    vhrEffect = profile.tryGetSettings<engine::TapeRewind>();
    analogEffect = profile.tryGetSettings<engine::AnalogueNoise>();
    bleedEffect = profile.tryGetSettings<engine::ColourBleed>();
    tvEffect = profile.tryGetSettings<engine::TelevisionEffect>();
  }
  // Runs before the switch test below, so the effects start off in either case.
  switchEffects(false, false);
  // Leaves updater null, which makes onUpdate return at once, so no icon or fade ever starts.
  if (isRemoteSwitchOn(&FeatureFlagsV2::vegnetteEffect)) return;
  player = level->player;
  updater = player ? player->updater : nullptr;
  if (bleedEffect && originalBleedAmount <= 0.0f) originalBleedAmount = bleedEffect->amount;
  if (player) {
    player->rewindTimeListeners.add(this, [this] { isRewinding = true; });
    player->resumeListeners.add(this, [this](PlayerCharacter*) { isRewinding = false; });
  }
}

GameplayStateIconVisualizer::State GameplayStateIconVisualizer::stateFor(float time) const {
  if (updater->isBreakpointActive()) return isRewinding ? State::Reverse : State::None;
  // With lastTime 2.0, a time of 2.0 gives Pause and 1.9 gives Reverse; 2.1 gives Pause at time
  // scale 0.5, Play at 1 and no change at 2. The order matters: standing still is tested before
  // running back.
  if (approximately(time, lastTime)) return State::Pause;
  if (time <= lastTime || updater->timeScale < 0.0f) return State::Reverse;
  if (updater->timeScale < 1.0f) return State::Pause;
  if (approximately(updater->timeScale, 1.0f)) return State::Play;
  return currentState;  // faster than normal: as it was
}

void GameplayStateIconVisualizer::onUpdate() {
  const Timeline* playhead = updater ? updater->timeline() : nullptr;
  if (!playhead) return;
  const float t = playhead->time;
  setState(stateFor(t));
  lastTime = t;
}

void GameplayStateIconVisualizer::setState(State state) {
  // Lets a running blink go on; without this it would restart every frame and its icon would stay
  // hidden.
  if (state == currentState) return;
  currentState = state;
  for (const auto* image : {&pauseImage, &playImage, &fastForwardImage})
    if (*image) (*image)->object().setActive(false);
  // A blink left running would switch its icon back on.
  tween.kill();
  switch (state) {
    case State::Pause:
      if (pauseImage) blink(*pauseImage, 0.5f, 0.5f);
      setVolume(0.0f);
      break;
    case State::Play:
      if (fastForwardImage && !isRemoteSwitchOn(&FeatureFlagsV2::forceAutoplayWithIk)) {
        // Play and Reverse share this image, so each sets the horizontal scale for itself.
        fastForwardImage->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        blink(*fastForwardImage, 0.15f, 0.15f);
      }
      setVolume(0.0f);
      break;
    case State::Reverse:
      if (fastForwardImage) {
        fastForwardImage->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
        blink(*fastForwardImage, 0.15f, 0.15f);
      }
      setVolume(1.0f);
      break;
    case State::FastForward:
    case State::None:
      setVolume(0.0f);
      break;
  }
}

void GameplayStateIconVisualizer::blink(engine::Image& image, float off, float on) {
  engine::SceneObject* shown = &image.object();
  shown->setActive(true);
  engine::Sequence& s = engine::Tweens::sequence();
  // Each loop starts with the hidden part: 0.5 and 0.5 make a blink of one second, 0.15 and 0.15
  // one of 0.3 s.
  s.appendCallback([shown] { shown->setActive(false); })
      .appendInterval(off)
      .appendCallback([shown] { shown->setActive(true); })
      .appendInterval(on);
  s.setLoops(-1).setTarget(&image);
  tween = s;
}

void GameplayStateIconVisualizer::setVolume(float f) {
  // lastVolume holds the target of the last fade, not the present weight, so asking again for the
  // same target leaves a running fade alone. It starts at 0, so a first Pause or Play fades
  // nothing.
  if (approximately(f, lastVolume)) return;
  lastVolume = f;
  postProcessingTween.kill();
  if (!volume) return;
  if (f > 0.0f) {
    if (bleedEffect) bleedEffect->enabled = true;
    // A fade-in starts from zero even when it interrupts a fade-out.
    volume->setWeight(0.0f);
  }
  // The noise stays off during a fade and comes back only when a fade-in has ended, if its remote
  // switch is on.
  if (analogEffect) analogEffect->enabled = false;
  engine::Ref<engine::PostProcessVolume> faded = volume;
  engine::Tweener<float>& fade = engine::Tweens::to(
      [faded] { return faded ? faded->weight : 0.0f; },
      [faded](float w) {
        if (faded) faded->setWeight(w);
      },
      f, 0.5f);
  fade.setTarget(this);
  fade.onComplete([this, f] {
    // The effects go off only once the weight has reached zero, so they fade out instead of
    // vanishing.
    if (f <= 0.0f)
      switchEffects(false, false);
    else if (analogEffect)
      analogEffect->enabled = isRemoteSwitchOn(&FeatureFlagsV2::vhrEffect);
  });
  postProcessingTween = fade;
}

// The settings live in the volume's profile, so only while the volume does.
void GameplayStateIconVisualizer::switchEffects(bool analogue, bool bleed) {
  if (!volume) return;
  if (analogEffect) analogEffect->enabled = analogue;
  if (bleedEffect) bleedEffect->enabled = bleed;
}

void GameplayStateIconVisualizer::onDestroy() {
  tween.kill();
  // The settings belong to the volume's profile, not to this component, and would stay on after
  // it.
  switchEffects(false, false);
}

}  // namespace vandoly
