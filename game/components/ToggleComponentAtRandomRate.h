#pragma once
// While active, flips `component` on or off again and again, each time after
// a new random wait between the two delays (seconds of scaled time). The
// first flip always comes after a wait; deactivation stops it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class ToggleComponentAtRandomRate : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> component;
  float randomMinRangeDelay = 0.0f;
  float randomMaxRangeDelay = 0.0f;

  void onActivate() override { startRoutine(run()); }
  void onDeactivate() override { stopAllRoutines(); }

 private:
  engine::Routine run();
};

}  // namespace vandoly
