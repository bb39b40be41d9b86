#pragma once
// Shows an object once its step point goes off.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/timeline/CustomStepBehavior.h"

namespace vandoly {

class EnableSceneObjectWhenDeactivatedStepBehavior : public CustomStepBehavior {
 public:
  engine::Ref<engine::SceneObject> obj;

  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;
};

}  // namespace vandoly
