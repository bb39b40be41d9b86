#pragma once
// Moves an audio source's playhead to `time` seconds over `duration` when
// it starts, through the clip; the source keeps the playhead within it.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class SetAudioSourceTime : public engine::Behaviour {
 public:
  float time = 0.0f;
  engine::Ref<engine::AudioSource> audioSource;
  float duration = 1.0f;

  void onStart() override;
};

}  // namespace vandoly
