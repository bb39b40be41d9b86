#pragma once
// Switches the background music to `type` when it starts.
#include "engine/core/Behaviour.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {

class PlayMusic : public engine::Behaviour {
 public:
  AudioManager::MusicType type = AudioManager::MusicType::UpliftingDance;
  float transitionDuration = 0.5f;  // seconds out, and as many in
  float volumeScale = 1.0f;

  void onStart() override;
};

}  // namespace vandoly
