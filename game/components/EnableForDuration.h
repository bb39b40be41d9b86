#pragma once
// Keeps its own object active for `duration` seconds of scaled time from
// each activation, then deactivates it (in its first frame for 0). A new
// activation starts the count again.
#include "engine/core/Behaviour.h"

namespace vandoly {

class EnableForDuration : public engine::Behaviour {
 public:
  float duration = 0.0f;
  float enableStartTime = 0.0f;
  bool isEnabled = false;

  void onActivate() override;
  void onUpdate() override;
};

}  // namespace vandoly
