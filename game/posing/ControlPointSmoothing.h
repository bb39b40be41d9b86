#pragma once
// Makes the driven point trail the finger: every physics step the transformed
// point closes `smoothing` (clamped to 0..1) of its gap to the control point.
// The first applyTransformation places it on the control point.
#include "game/posing/ControlPointTransformation.h"

namespace vandoly {

class ControlPointSmoothing : public ControlPointTransformation {
 public:
  float smoothing = 0.1f;
  bool initialized = false;

  void applyTransformation() override;
  void onFixedUpdate() override;

 protected:
  // One physics step toward the control point by `smoothing`.
  void closeGap();
};

}  // namespace vandoly
