#pragma once
// On each activation deactivates `obj` (when set), then each of additionalObjects; with
// the self-disable switch it then switches itself off, so enabling it again
// acts again (the objects keep their state).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class DisableSceneObject : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> obj;
  bool autoDistableThisComponentRightAfterBecomingEnabled = false;
  std::vector<engine::Ref<engine::SceneObject>> additionalObjects;

  void onActivate() override;
  void disableSceneObject();
};

}  // namespace vandoly
