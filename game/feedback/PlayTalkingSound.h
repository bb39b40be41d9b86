#pragma once
// The next of the sound manager's talking sounds, `delay` seconds after
// activation and never in the activation frame itself.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class PlayTalkingSound : public engine::Behaviour {
 public:
  float delay = 0.0f;

  void onActivate() override { playSound(); }
  virtual void playSound();

 private:
  engine::Routine doPlayAfterDelay();
};

}  // namespace vandoly
