#pragma once
// Puts the main camera at this object's world position on activation; the
// rig pulls it back toward its framing from its next tick unless it is
// paused or switched off.
#include "engine/core/Behaviour.h"

namespace vandoly {

class MoveCameraTo : public engine::Behaviour {
 public:
  void onActivate() override;
};

}  // namespace vandoly
