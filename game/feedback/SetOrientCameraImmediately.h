#pragma once
// Sets whether a preset jumps the camera onto its framing when applied, on
// activation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/feedback/CameraMultiTargetDefinition.h"

namespace vandoly {

class SetOrientCameraImmediately : public engine::Behaviour {
 public:
  engine::Ref<CameraMultiTargetDefinition> definition;
  bool orientCameraImmediatelyWhenAssigned = false;

  void onActivate() override {
    if (definition) definition->orientCameraImmediatelyWhenAssigned = orientCameraImmediatelyWhenAssigned;
  }
};

}  // namespace vandoly
