#pragma once
// On activation (after the end of the frame with waitForEndOfFrame) puts
// `child` under `parent` and gives it `orientation`'s local position and
// local rotation: a socket for an object handed over by the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class SetParentWithOrientation : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::Transform> child;
  bool waitForEndOfFrame = false;
  engine::Ref<engine::Transform> orientation;

  void onActivate() override;
  void setParent();

 private:
  engine::Routine doSetParentAtEndOfFrame();
};

}  // namespace vandoly
