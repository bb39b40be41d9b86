#pragma once
// A music source with the clips meant for it; data only, for the scene's
// music set-ups to read.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class MusicTrack : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::Ref<engine::AudioClip>> clips;
};

}  // namespace vandoly
