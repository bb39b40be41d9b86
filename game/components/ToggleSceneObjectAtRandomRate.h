#pragma once
// While active, flips the object `component` (an object, despite the name)
// on or off by its own switch again and again, each time after a new random
// wait between the two delays (seconds of scaled time). The first flip
// always comes after a wait; deactivation stops it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class ToggleSceneObjectAtRandomRate : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> component;
  float randomMinRangeDelay = 0.0f;
  float randomMaxRangeDelay = 0.0f;

  void onActivate() override { startRoutine(run()); }
  void onDeactivate() override { stopAllRoutines(); }

 private:
  engine::Routine run();
};

}  // namespace vandoly
