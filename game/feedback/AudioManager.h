#pragma once
// The sound manager of the game scene, reached through Instance. Muting goes
// through the global listener volume, so it silences every source at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class AudioManager : public engine::Behaviour {
 public:
  inline static engine::Ref<AudioManager> Instance;

  void onCreate() override { Instance = this; }

  // Listener volume 0 when muted, 1 otherwise.
  void setMuted(bool muted);
};

}  // namespace vandoly
