#pragma once
// From its start, activates its objects for enabledDuration seconds, then
// deactivates them for disabledDuration, over and over. Once its own object
// has been deactivated it stops for good; the objects keep their last state.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class ToggleSceneObjectsAtRate : public engine::Behaviour {
 public:
  float enabledDuration = 0.0f;
  float disabledDuration = 0.0f;
  std::vector<engine::Ref<engine::SceneObject>> objects;

  void onStart() override { startRoutine(run()); }

 private:
  engine::Routine run();
};

}  // namespace vandoly
