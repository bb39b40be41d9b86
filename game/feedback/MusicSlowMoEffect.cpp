/*
 * Maps the state of the level to one low-pass cut-off and keeps a single tween moving toward it.
 * onStart collects the music source, its filter and the player; onUpdate then samples pause, time
 * scale and breakpoint, and setLowPass acts on a change alone. Death and rewind come in through
 * the player's listeners instead, and the dead flag keeps the sampled changes from lifting the
 * death cut-off.
 */
#include "game/feedback/MusicSlowMoEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/ui/AudioBarVisualization.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MusicSlowMoEffect, engine::Behaviour> registration("MusicSlowMoEffect", [](auto& t) {
  t.field("normalFrequency", &MusicSlowMoEffect::normalFrequency)
      .field("mediumFrequency", &MusicSlowMoEffect::mediumFrequency)
      .field("lowFrequency", &MusicSlowMoEffect::lowFrequency)
      .field("veryLowFrequency", &MusicSlowMoEffect::veryLowFrequency)
      .field("audioVisualization", &MusicSlowMoEffect::audioVisualization);
});

constexpr float kPitchDip = 1.5f;   // seconds down to pitch 0
constexpr float kPitchHold = 0.5f;  // seconds back at 1

StepTimelineUpdater* updaterOf(const PlayerCharacter* player) { return player ? player->updater.get() : nullptr; }

}  // namespace

void MusicSlowMoEffect::onStart() {
  if (!GameManager::realGame) {
    // Leaving here means onStart sets no player, source or filter, so the later callbacks find
    // nothing to work on.
    setEnabled(false);
    return;
  }
  // Replaces the registered mediumFrequency, so it has to run before the first setFrequency below.
  // With the autoplay switch on, the cut-off is 500 Hz if superLowFrequency is on too and 1500 Hz
  // if not; superLowFrequency alone changes nothing.
  if (isRemoteSwitchOn(&FeatureFlagsV2::forceAutoplayWithIk))
    mediumFrequency = isRemoteSwitchOn(&FeatureFlagsV2::superLowFrequency) ? kSuperLowMediumFrequency
                                                                   : kForcedAutoplayMediumFrequency;
  AudioManager* audio = AudioManager::Instance.get();
  if (audio) {
    audio->playMusic();
    audioSource = audio->musicAudioSource;
  }
  if (audioSource) {
    // The source belongs to the audio manager, so a filter already on it is reused rather than
    // stacking a second one.
    filter = audioSource->getComponent<engine::AudioLowPassFilter>();
    if (!filter) filter = audioSource->object().addComponent<engine::AudioLowPassFilter>();
  }
  // Set directly, because isLowPass is still false and refreshLowPass would pick normalFrequency.
  setFrequency(mediumFrequency, kStartFade);
  StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  player = level ? level->player.get() : nullptr;
  if (player) {
    player->rewindTimeListeners.add(this, &MusicSlowMoEffect::handleRewindTime);
    player->dieListeners.add(this, &MusicSlowMoEffect::handleDied);
  }
  startRoutine(doWaitForAutoplay());
}

engine::Routine MusicSlowMoEffect::doWaitForAutoplay() {
  for (;;) {
    co_await engine::waitSeconds(kAutoplayPollInterval);
    const StepTimelineUpdater* updater = updaterOf(player.get());
    if (!enabled() || (updater && updater->autoplay)) break;
  }
  // setLowPass ignores an unchanged state, so if nothing muffled the music during the wait, this
  // call is what lifts the start cut-off, by default from 500 to 5000 Hz.
  refreshLowPass(kStateFade);
}

void MusicSlowMoEffect::onUpdate() {
  StepTimelineUpdater* updater = updaterOf(player.get());
  if (!updater) return;
  const GameManager* manager = GameManager::Instance.get();
  const bool slowed = (manager && manager->paused) || updater->timeScale < 1.0f;
  setLowPass(slowed || updater->isBreakpointActive());
}

void MusicSlowMoEffect::setLowPass(bool b) {
  if (b == isLowPass) return;
  // Recorded even while dead, so that the refresh on rewind starts from the current state.
  isLowPass = b;
  if (!dead) refreshLowPass(kStateFade);
}

bool MusicSlowMoEffect::breakpointHolds() const {
  StepTimelineUpdater* updater = updaterOf(player.get());
  return updater && updater->isBreakpointActive();
}

void MusicSlowMoEffect::refreshLowPass(float duration) {
  scaleBars(isLowPass ? kMuffledBarsScale : 1.0f);
  // The breakpoint is asked for at the moment of the call and wins over pause and slow motion:
  // with mediumFrequency at 1500 and lowFrequency at 500, a muffled state gives 1500 Hz at a
  // breakpoint and 500 Hz otherwise.
  const float cutoff = !isLowPass ? normalFrequency : breakpointHolds() ? mediumFrequency : lowFrequency;
  setFrequency(cutoff, duration);
}

void MusicSlowMoEffect::setFrequency(float frequency, float duration) {
  // Two live tweens would both write the cut-off, so the old one goes first, also when the new
  // value is set at once.
  tween.kill();
  if (!filter) return;
  if (duration <= 0.0f) {
    filter->cutoffFrequency = frequency;
    return;
  }
  // The lambdas hold their own reference to the filter instead of `this`, and test it on each call
  // in case the filter goes before the tween ends.
  engine::Ref<engine::AudioLowPassFilter> muffled = filter;
  engine::Tweener<float>& cut = engine::Tweens::to(
      [muffled] { return muffled ? muffled->cutoffFrequency : 0.0f; },
      [muffled](float hz) {
        if (muffled) muffled->cutoffFrequency = hz;
      },
      frequency, duration);
  cut.setTarget(filter.get());
  tween = cut;
}

void MusicSlowMoEffect::handleDied() {
  dead = true;
  setFrequency(veryLowFrequency, kStateFade);
  scaleBars(kDeadBarsScale);
}

void MusicSlowMoEffect::scaleBars(float scale) {
  if (AudioBarVisualization* bars = audioVisualization.get()) bars->setHeightScale(scale);
}

void MusicSlowMoEffect::handleRewindTime() {
  dead = false;
  // Called directly because isLowPass may not have changed since the death; unmuffled, the default
  // cut-off climbs from 150 back to 5000 Hz.
  refreshLowPass(kRewindFade);
  if (!audioSource) return;
  // Down to pitch 0 while the timeline runs back, then straight back to 1.
  engine::Sequence& dip = engine::Tweens::sequence();
  // The second tween runs from 1 to 1, so the pitch jumps up from 0 and holds for half a second
  // instead of gliding.
  dip.append(engine::AudioTweens::pitch(*audioSource, 0.0f, kPitchDip).setStartValue(1.0f))
      .append(engine::AudioTweens::pitch(*audioSource, 1.0f, kPitchHold).setStartValue(1.0f));
}

// The filter sits on the audio manager's source and would keep a muffled cut-off, so it is reset
// without a fade.
void MusicSlowMoEffect::onDeactivate() { setFrequency(normalFrequency, 0.0f); }

void MusicSlowMoEffect::onDestroy() {
  if (!player) return;
  player->rewindTimeListeners.remove(this, &MusicSlowMoEffect::handleRewindTime);
  player->dieListeners.remove(this, &MusicSlowMoEffect::handleDied);
}

}  // namespace vandoly
