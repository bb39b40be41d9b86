/*
 * Starts a single playhead tween from onStart and keeps no handle to it, so this component does
 * not stop it later; without an assigned source no tween is made.
 */
#include "game/feedback/SetAudioSourceTime.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/AudioTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetAudioSourceTime, engine::Behaviour> registration("SetAudioSourceTime", [](auto& t) {
  t.field("time", &SetAudioSourceTime::time)
      .field("audioSource", &SetAudioSourceTime::audioSource)
      .field("duration", &SetAudioSourceTime::duration);
});

}  // namespace

void SetAudioSourceTime::onStart() {
  if (audioSource) engine::AudioTweens::time(*audioSource, time, duration);
}

}  // namespace vandoly
