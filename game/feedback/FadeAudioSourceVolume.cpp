/*
 * Starts a volume tween on the assigned audio source at each activation, lasting `duration` and
 * ending at targetVolume; without a source the activation does nothing.
 */
#include "game/feedback/FadeAudioSourceVolume.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/AudioTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FadeAudioSourceVolume, engine::Behaviour> registration(
    "FadeAudioSourceVolume", [](auto& t) {
      t.field("audioSource", &FadeAudioSourceVolume::audioSource)
          .field("targetVolume", &FadeAudioSourceVolume::targetVolume)
          .field("duration", &FadeAudioSourceVolume::duration);
    });

}  // namespace

void FadeAudioSourceVolume::onActivate() {
  if (audioSource) engine::AudioTweens::volume(*audioSource, targetVolume, duration);
}

}  // namespace vandoly
