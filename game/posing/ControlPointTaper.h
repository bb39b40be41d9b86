#pragma once
// The smoothing filter that lets go once close: within minRadius of the
// control point the transformed point snaps onto it.
#include "game/posing/ControlPointSmoothing.h"

namespace vandoly {

class ControlPointTaper : public ControlPointSmoothing {
 public:
  float minRadius = 1.0f;

  void onFixedUpdate() override;
};

}  // namespace vandoly
