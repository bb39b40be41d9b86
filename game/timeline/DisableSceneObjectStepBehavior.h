#pragma once
// Hides an object while its step point is on.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/timeline/CustomStepBehavior.h"

namespace vandoly {

class DisableSceneObjectStepBehavior : public CustomStepBehavior {
 public:
  engine::Ref<engine::SceneObject> obj;

  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;
};

}  // namespace vandoly
