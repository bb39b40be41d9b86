/*
 * Keeps a paused audio source on its object and lets it run only while its scaled position is
 * behind the task's completion. A ProgressListener added on start delivers the completion to
 * lastProgress, and each update compares the two. If start returns early, audioSource stays unset
 * and updates do nothing.
 */
#include "game/feedback/SoundEffectBasedOnProgress.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/timeline/ProgressListener.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SoundEffectBasedOnProgress, engine::Behaviour> registration(
    "SoundEffectBasedOnProgress", [](auto& t) {
      t.field("soundModel", &SoundEffectBasedOnProgress::soundModel)
          .field("progressProvider", &SoundEffectBasedOnProgress::progressProvider)
          .field("scale", &SoundEffectBasedOnProgress::scale);
    });

}  // namespace

void SoundEffectBasedOnProgress::onStart() {
  if (!progressProvider) return;
  const engine::AudioClip* clip = soundModel ? soundModel->clip.get() : nullptr;
  // The clip's length turns its position into a completion; without one
  // there is nothing to follow.
  if (!clip || clip->length <= 0.0f) {
    engine::Log::error("SoundEffectBasedOnProgress on " + object().name() + ": the sound has no clip with a length");
    return;
  }
  audioSource = soundModel->createAudioSource(object());
  auto* listener = object().addComponent<ProgressListener>();
  listener->progressProvder = progressProvider;
  listener->offset = 1.0f;  // reports the completion 1 - p
  listener->multiplier = -1.0f;
  listener->listeners.add(this, &SoundEffectBasedOnProgress::onProgressChange);
  progressListener = listener;
  // With scale 1 and a clip of 4 seconds this is 0.25, so at a completion of 0.5 the sound runs up
  // to second 2. Scale 2 makes it stop at second 1.
  normalizedTimeScale = scale / clip->length;
  // Started and paused at once, so the source matches audioPlaying being false and the later
  // resume has a playback to continue.
  audioSource->play();
  audioSource->pause();
}

void SoundEffectBasedOnProgress::onUpdate() {
  // Strictly less, so the sound stays silent at completion 0 and waits when it has caught up.
  if (audioSource) setAudioPlaying(audioSource->time() * normalizedTimeScale < lastProgress);
}

void SoundEffectBasedOnProgress::setAudioPlaying(bool b) {
  if (b == audioPlaying || !audioSource) return;
  audioPlaying = b;
  if (b) audioSource->resume();
  else audioSource->pause();
}

}  // namespace vandoly
