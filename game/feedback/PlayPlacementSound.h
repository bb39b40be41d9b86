#pragma once
// The sound manager's next placement sound on activation (bursts are spread
// out there), with the guide-point impact pulse when `vibrate` is set.
#include "engine/core/Behaviour.h"

namespace vandoly {

class PlayPlacementSound : public engine::Behaviour {
 public:
  bool vibrate = false;

  void onActivate() override;
};

}  // namespace vandoly
