#pragma once
// Hangs its object under the main camera when it is first activated, where
// it stands, so it moves with the camera from then on.
#include "engine/core/Behaviour.h"

namespace vandoly {

class SetCameraAsParent : public engine::Behaviour {
 public:
  void onCreate() override;
};

}  // namespace vandoly
