#pragma once
// Brings the main rig's yaw back into 0..360 on activation, after a spin
// (RotateYawConstantly) has let it grow: 725 becomes 5.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ContainCameraYaw : public engine::Behaviour {
 public:
  void onActivate() override;
};

}  // namespace vandoly
