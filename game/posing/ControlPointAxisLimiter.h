#pragma once
// Limits how far a drag reaches along one world axis from `origin`: within
// minDistance the transformed point follows the control point; the range up
// to controlPointMaxDistance is compressed into the range up to
// limitedMaxDistance; beyond it the transformed point stays at
// limitedMaxDistance, and past controlPointMovementBoundaryDistance the
// control point itself is pulled back to the boundary.
#include "engine/core/MathCodecs.h"
#include "engine/math/Axis.h"
#include "game/posing/ControlPointTransformation.h"

namespace vandoly {

class ControlPointAxisLimiter : public ControlPointTransformation {
 public:
  engine::Axis axis = engine::Axis::X;
  float minDistance = 0.0f;
  float limitedMaxDistance = 0.0f;
  float controlPointMaxDistance = 0.0f;
  float controlPointMovementBoundaryDistance = 0.0f;
  engine::Ref<engine::Transform> origin;  // none: the world origin
  float scale = 1.0f;                     // computed on creation

  void onCreate() override;
  void applyTransformation() override;

  // The component of p on `axis`.
  float getValue(engine::Vec3 p) const;
  engine::Vec3 setValue(engine::Vec3 p, float value) const;
};

}  // namespace vandoly
