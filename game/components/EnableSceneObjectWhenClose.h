#pragma once
// Every frame movedObject is strictly closer than `distance` to `target`
// (or, whenFar, strictly further), counting only the axes not ignored, it
// activates objToEnable. It never deactivates anything.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace vandoly {

class EnableSceneObjectWhenClose : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> movedObject;
  engine::Ref<engine::Transform> target;
  float distance = 0.0f;
  engine::Ref<engine::SceneObject> objToEnable;
  bool ignoreXAxisDistance = false;
  bool ignoreYAxisDistance = false;
  bool ignoreZAxisDistance = false;
  bool whenFar = false;

  void onUpdate() override;
};

}  // namespace vandoly
