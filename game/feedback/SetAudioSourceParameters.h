#pragma once
// Sets an audio source's volume and spatial blend (0 flat, 1 fully placed
// in the world) on activation.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class SetAudioSourceParameters : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> source;
  float volume = 0.0f;
  float spatialBlend = 0.0f;

  void onActivate() override;
};

}  // namespace vandoly
