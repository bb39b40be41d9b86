#pragma once
// Fails the enclosing level `delay` seconds after its object becomes
// active (a fall, a wrong answer): the game-over screen follows.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class FailLevel : public engine::Behaviour {
 public:
  float delay = 0.0f;

  void onActivate() override { startRoutine(doFail()); }
  engine::Routine doFail();
};

}  // namespace vandoly
