#pragma once
// On activation switches the touch arbitration of the enclosing posing level
// on or off; outside a posing level it does nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class SetCancelOverlapingGuidePoints : public engine::Behaviour {
 public:
  bool cancelOverlappingGuide = true;

  void onActivate() override;
};

}  // namespace vandoly
