#pragma once
// `delay` seconds after each activation deactivates sceneObject, then switches
// itself off with disableThisWhenFinished.
// Each activation starts its own wait, in seconds of scaled time; it is
// lost when the object is deactivated first.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class DelayedDisableSceneObject : public engine::Behaviour {
 public:
  float delay = 0.5f;
  engine::Ref<engine::SceneObject> sceneObject;
  bool disableThisWhenFinished = false;

  void onActivate() override { startRoutine(run()); }

 private:
  engine::Routine run();
};

}  // namespace vandoly
