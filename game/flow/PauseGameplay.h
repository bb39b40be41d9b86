#pragma once
// Pauses the gameplay (GameManager.paused) while its object is active.
#include "engine/core/Behaviour.h"

namespace vandoly {

class PauseGameplay : public engine::Behaviour {
 public:
  void onActivate() override { setPaused(true); }
  void onDeactivate() override { setPaused(false); }

 private:
  static void setPaused(bool paused);
};

}  // namespace vandoly
