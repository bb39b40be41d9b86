#pragma once
// One of the sound manager's swooshes, the frame after activation.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class PlaySwooshSound : public engine::Behaviour {
 public:
  void onActivate() override { playSound(); }
  virtual void playSound();

 private:
  engine::Routine doPlayNextFrame();
};

}  // namespace vandoly
