/*
 * Plays one sound asset through an audio source that is made on demand and then reused.
 * playSound() leads, at once or through the delay routine, to play(), which on the first call
 * draws an asset, creates the source and applies the overrides, and later restarts that same
 * source. fadeTo() and setPitch() store their target in the volume and pitch fields besides
 * tweening the source, so a source made later begins with the target value.
 */
#include "game/feedback/PlaySoundModel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/common/RandomUtils.h"
#include "game/feedback/SoundHost.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlaySoundModel, engine::Behaviour> registration("PlaySoundModel", [](auto& t) {
  t.field("soundModel", &PlaySoundModel::soundModel)
      .field("additionalSoundModels", &PlaySoundModel::additionalSoundModels)
      .field("delay", &PlaySoundModel::delay)
      .field("createDedicatedSceneObjectUnderLevel", &PlaySoundModel::createDedicatedSceneObjectUnderLevel)
      .field("volume", &PlaySoundModel::volume)
      .field("pitch", &PlaySoundModel::pitch)
      .operation("playSound", &PlaySoundModel::playSound)
      .operation("play", &PlaySoundModel::play)
      .operation("playSoundWithDelayBetweenPlays", &PlaySoundModel::playSoundWithDelayBetweenPlays)
      .operation("fadeToWithLongDuration", &PlaySoundModel::fadeToWithLongDuration)
      .operation("fadeOut", &PlaySoundModel::fadeOut);
});

}  // namespace

void PlaySoundModel::playSound() {
  if (delay == 0.0f) play();
  else startRoutine(doPlayAfterDelay());
}

engine::Routine PlaySoundModel::doPlayAfterDelay() {
  co_await engine::waitSeconds(delay);
  play();
}

void PlaySoundModel::play() {
  playTimestamp = engine::Time::time();
  // The draw happens only while there is no source, so the chosen asset stays the same for later
  // plays. If the draw yields no asset, the method ends here with playTimestamp already updated,
  // and the next call draws again.
  if (!source) {
    SoundModel* asset = getRandomSoundModel();
    if (!asset) return;
    source = asset->createAudioSource(sourceHost());
    // Zero is a real override that silences the source; only a negative value, such as the default
    // -1, keeps the asset's volume.
    if (volume >= 0.0f) source->setVolume(volume);
    if (pitch >= 0.0f) source->setPitch(pitch);
  }
  source->play();
}

engine::SceneObject& PlaySoundModel::sourceHost() {
  return createDedicatedSceneObjectUnderLevel ? SoundHost::underLevel(*this) : object();
}

void PlaySoundModel::playSoundWithDelayBetweenPlays(float minimumInterval) {
  // The interval counts from the last run of play(), not from the request, so time spent waiting
  // out `delay` is not part of it.
  if (engine::Time::time() - playTimestamp > minimumInterval) playSound();
}

SoundModel* PlaySoundModel::getRandomSoundModel() {
  if (additionalSoundModels.empty()) return soundModel.get();
  // soundModel joins the list on the first draw, and the search keeps later draws from adding it
  // again. With two alternatives the list grows to three entries, so the index is 0, 1 or 2.
  if (std::find(additionalSoundModels.begin(), additionalSoundModels.end(), soundModel) ==
      additionalSoundModels.end())
    additionalSoundModels.push_back(soundModel);
  const int count = static_cast<int>(additionalSoundModels.size());
  return additionalSoundModels[RandomUtils::getRange(0, count)].get();
}

void PlaySoundModel::fadeTo(float targetVolume, float duration, float fadeDelay) {
  volume = targetVolume;
  slide(&engine::AudioSource::volume, &engine::AudioSource::setVolume, targetVolume, duration, fadeDelay);
}

void PlaySoundModel::fadeOut(float /*duration*/) { fadeTo(0.0f, kFadeOutSeconds, 0.0f); }

void PlaySoundModel::setPitch(float targetPitch, float duration, float slideDelay) {
  pitch = targetPitch;
  slide(&engine::AudioSource::pitch, &engine::AudioSource::setPitch, targetPitch, duration, slideDelay);
}

// The source is looked up as the tween runs: a fade asked for before the
// first play starts from 0 and changes a source made in the meantime.
void PlaySoundModel::slide(float (engine::AudioSource::*get)() const, void (engine::AudioSource::*set)(float),
                           float to, float duration, float afterDelay) {
  engine::Ref<PlaySoundModel> self = this;
  engine::Tweener<float>& tween = engine::Tweens::to(
      [self, get] {
        const engine::AudioSource* s = self ? self->source.get() : nullptr;
        return s ? (s->*get)() : 0.0f;
      },
      [self, set](float value) {
        if (engine::AudioSource* s = self ? self->source.get() : nullptr) (s->*set)(value);
      },
      to, duration);
  engine::Sequence& sequence = engine::Tweens::sequence();
  sequence.appendInterval(afterDelay).append(tween);
  sequence.setTarget(this);
}

}  // namespace vandoly
