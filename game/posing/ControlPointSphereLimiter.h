#pragma once
// The axis limiter's rule in radial form around `center`: within minRadius
// the transformed point follows the control point; the range up to
// controlPointMaxRadius is compressed into the range up to limitedMaxRadius;
// past controlPointMovementBoundaryRadius the control point is pulled back.
#include "game/posing/ControlPointTransformation.h"

namespace vandoly {

class ControlPointSphereLimiter : public ControlPointTransformation {
 public:
  float minRadius = 0.0f;
  float limitedMaxRadius = 0.0f;
  float controlPointMaxRadius = 0.0f;
  float controlPointMovementBoundaryRadius = 0.0f;
  engine::Ref<engine::Transform> center;  // none: the world origin
  float scale = 1.0f;                     // computed on creation

  void onCreate() override;
  void applyTransformation() override;
};

}  // namespace vandoly
