#pragma once
// A full-screen button shown while a rewarded advertisement is open: if the
// service never reports the close, the player can set the game time going
// again. It removes itself once the time scale is back to 1.
#include "engine/core/Behaviour.h"

namespace vandoly {

class TimeScaleRescueCanvas : public engine::Behaviour {
 public:
  void onUpdate() override;
  void restoreTimeScale();
};

}  // namespace vandoly
