#pragma once
// `delay` seconds after each activation activates sceneObject, then each of
// additionalObjects.
// Each activation starts its own wait, in seconds of scaled time; it is
// lost when the object is deactivated first.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class DelayedEnableSceneObject : public engine::Behaviour {
 public:
  float delay = 0.5f;
  engine::Ref<engine::SceneObject> sceneObject;
  std::vector<engine::Ref<engine::SceneObject>> additionalObjects;

  void onActivate() override { startRoutine(run()); }

 private:
  engine::Routine run();
};

}  // namespace vandoly
