#pragma once
// Turns a preset by yawDelta degrees each time it becomes active (three
// activations, three turns); the rig sees it when the preset is next applied.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/feedback/CameraMultiTargetDefinition.h"

namespace vandoly {

class AddYawToCameraDefinition : public engine::Behaviour {
 public:
  engine::Ref<CameraMultiTargetDefinition> definition;
  float yawDelta = 0.0f;  // degrees

  void onActivate() override {
    if (definition) definition->yaw += yawDelta;
  }
};

}  // namespace vandoly
