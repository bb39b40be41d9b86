#pragma once
// Moves `child` under `parent` on activation (at the end of the frame with
// waitForEndOfFrame) or when setParent() is called from a listener list.
// With keepSameLocalPosition the child keeps its local position under the
// new parent, so it jumps in the world; otherwise it stays where it is in the
// world. With enableSceneObjectWhenMoved the child's object is then switched
// on. Needs both transforms.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class SetParent : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::Transform> child;
  bool keepSameLocalPosition = false;
  bool waitForEndOfFrame = false;
  bool enableSceneObjectWhenMoved = false;

  void onActivate() override;
  void setParent();

 private:
  engine::Routine doSetParentAtEndOfFrame();
};

}  // namespace vandoly
