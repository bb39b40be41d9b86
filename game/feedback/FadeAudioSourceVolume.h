#pragma once
// Fades an audio source to targetVolume on activation.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class FadeAudioSourceVolume : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  float targetVolume = 0.0f;
  float duration = 0.5f;

  void onActivate() override;
};

}  // namespace vandoly
