#pragma once
// Shows an object while its step point is on; hides it again when the point
// goes off, unless allowDeactivating is cleared.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/timeline/CustomStepBehavior.h"

namespace vandoly {

class EnableSceneObjectStepBehavior : public CustomStepBehavior {
 public:
  engine::Ref<engine::SceneObject> obj;
  bool allowDeactivating = true;

  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;
};

}  // namespace vandoly
