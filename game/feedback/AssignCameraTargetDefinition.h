#pragma once
// Applies a framing preset each time it becomes active: optionalDefinition,
// or the preset on its own object when that is none.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/feedback/CameraMultiTargetDefinition.h"

namespace vandoly {

class AssignCameraTargetDefinition : public engine::Behaviour {
 public:
  engine::Ref<CameraMultiTargetDefinition> optionalDefinition;

  void onActivate() override {
    CameraMultiTargetDefinition* preset =
        optionalDefinition ? optionalDefinition.get() : object().getComponent<CameraMultiTargetDefinition>();
    if (preset) preset->assignToCamera();
  }
};

}  // namespace vandoly
